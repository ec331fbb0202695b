#pragma once

#include "UI/framework/UIBase.h"

// The chapter's star-reward row below the stage rows: a clone of the row template (layout
// type 75), shown while a tier of the chapter is untaken.
class CFubenRewardUI : public CUIBase
{
public:
    CFubenRewardUI() = default;

    // Clones the template once; false without a template.
    bool InitRow(engine::Widget* pTemplate);
    // The chapter whose tiers the row offers.
    void SetRewardData(int nChapter) { m_nChapter = nChapter; }
    int GetChapter() const { return m_nChapter; }

private:
    int m_nChapter = -1;
};
