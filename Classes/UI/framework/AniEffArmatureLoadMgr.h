#pragma once

#include <map>
#include <string>

#include "core/BaseMgr.h"

// Loads the armature files that armature effects need, counting their users, and
// unloads a file once its last user is gone and an unload delay has passed. A file loaded
// again during its delay is taken back without being read again.
class CAniEffArmatureLoadMgr : public CBaseMgr
{
public:
    struct SArmatureDelInfo
    {
        float fElapsed = 0.0f;
        float fDelay = 0.0f;
    };

    CAniEffArmatureLoadMgr() = default;
    ~CAniEffArmatureLoadMgr() override = default;
    CAniEffArmatureLoadMgr(const CAniEffArmatureLoadMgr&) = delete;
    CAniEffArmatureLoadMgr& operator=(const CAniEffArmatureLoadMgr&) = delete;

    // Counts one more user of the file, reading it first when it is neither loaded nor
    // waiting to be unloaded. False when the file cannot be read: nothing is counted then,
    // so the caller must not unload it.
    bool Load(const std::string& strFile);
    // Counts one user off; after the last, the file is unloaded once the delay (seconds)
    // has passed. A file that is not loaded is ignored.
    void UnLoad(const std::string& strFile, float fDelay);
    // Carries out every pending unload at once.
    void Clean();
    // Advances the pending unloads.
    void FrameOnMove(float dt) override;

    // Users of a loaded file; 0 when it is not loaded (also while its unload is pending).
    int GetUseCount(const std::string& strFile) const;
    bool IsUnloadPending(const std::string& strFile) const { return m_mapDelete.count(strFile) != 0; }

private:
    static void RemoveFileData(const std::string& strFile);

    std::map<std::string, int> m_mapLoaded;
    std::map<std::string, SArmatureDelInfo> m_mapDelete;
};
