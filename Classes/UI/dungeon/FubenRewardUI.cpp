#include "UI/dungeon/FubenRewardUI.h"

bool CFubenRewardUI::InitRow(engine::Widget* pTemplate)
{
    if (m_pRoot != nullptr)
        return true;
    engine::Widget* pRoot = pTemplate != nullptr ? pTemplate->clone() : nullptr;
    if (pRoot == nullptr)
        return false;
    pRoot->retain();
    SetUIType(EUIType_FubenRewardItem);
    return InitUI(pRoot);
}
