#pragma once

#include "UI/framework/UIBase.h"

// A dungeon chapter's stage list (screen type 45).
class CFubenBaseListUI : public CUIBase
{
public:
    CFubenBaseListUI() = default;

    // Redraws the remaining-times labels of the stage rows, and the chapter's star-reward
    // row; both come with the list's rows.
    virtual void ResetFubenBaseEnterNum() {}
    virtual void RefreshStarRewardPanel(int nChapter) { (void)nChapter; }
};
