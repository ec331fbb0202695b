#pragma once

#include "BaseMgr.h"

// Loads armature files by reference count and unloads them when unused.
class CAniEffArmatureLoadMgr : public CBaseMgr
{
public:
    CAniEffArmatureLoadMgr() = default;
};
