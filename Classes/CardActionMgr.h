#pragma once

#include "BaseMgr.h"

// Actions on the card panels of the battle scene.
class CCardActionMgr : public CBaseMgr
{
public:
    CCardActionMgr() = default;
};
