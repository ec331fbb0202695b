#pragma once

#include <string>

#include "BaseMgr.h"

// Loads armature files by reference count and unloads them when unused.
class CAniEffArmatureLoadMgr : public CBaseMgr
{
public:
    CAniEffArmatureLoadMgr() = default;

    // Loading needs the engine's armature data, which does not exist yet: until it does,
    // nothing is loaded, so there is nothing to count, unload or clean.
    void Load(std::string& strFile) { (void)strFile; }
    // Counts one use off; the last one leaves the file to be unloaded after the delay.
    void UnLoad(std::string& strFile, float fDelay)
    {
        (void)strFile;
        (void)fDelay;
    }
    // Carries out every pending unload at once.
    void Clean() {}
};
