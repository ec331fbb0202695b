#include "UI/dungeon/FubenRewardUI.h"

bool CFubenRewardUI::InitRow(engine::Widget* pTemplate)
{
    return m_pRoot != nullptr || InitFromTemplate(pTemplate, EUIType_FubenRewardItem);
}
