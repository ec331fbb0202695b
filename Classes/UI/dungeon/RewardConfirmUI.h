#pragma once

#include <vector>

#include "UI/framework/UIBase.h"

// The reward dialog (screen type 124).
class CRewardConfirmUI : public CUIBase
{
public:
    CRewardConfirmUI() = default;

    // The chapter star rewards just applied, as (kind, id, amount) triples; the dialog
    // draws the first five once its rows are built.
    virtual void SetFubenStarRewardParam(const std::vector<int>& vRewards) { (void)vRewards; }
};
