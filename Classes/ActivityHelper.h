#pragma once

#include "BaseMgr.h"

// Activity entries, best results and the last activity ranking.
class CActivityHelper : public CBaseMgr
{
public:
    CActivityHelper() = default;

    // Forgets the activity entries and results, which the activity replies fill.
    void ClearActivityInfo() {}
};
