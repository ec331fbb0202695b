#pragma once

#include "BaseMgr.h"

// Starts effects and stops them by id.
class CEffectMgr : public CBaseMgr
{
public:
    CEffectMgr() = default;
};
