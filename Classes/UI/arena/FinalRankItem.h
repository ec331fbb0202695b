#pragma once

#include "engine/Text.h"

#include "UI/framework/UIToolHelper.h"

// One of the ten top-ten lines of the tournament screen's rank page.
struct FinalRankItem
{
    engine::Text* pRank = nullptr;
    engine::Text* pName = nullptr;
    engine::Text* pHurt = nullptr;

    // "-" in all three texts.
    void Clear()
    {
        CUIToolHelper::SetCtrlText(pRank, "-");
        CUIToolHelper::SetCtrlText(pName, "-");
        CUIToolHelper::SetCtrlText(pHurt, "-");
    }
};
