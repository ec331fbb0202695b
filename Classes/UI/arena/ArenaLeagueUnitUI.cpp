/*
 * Looks up the controls of one league block by tag and stores the pointers for the overview to
 * fill. Bind comes first, because Reset works on what it stored, and the block releases none of
 * these pointers.
 */
#include "UI/arena/ArenaLeagueUnitUI.h"

#include "engine/Text.h"

#include "UI/framework/UIBase.h"
#include "UI/framework/UIToolHelper.h"

void ArenaLeagueUnitUI::Bind(engine::Widget* pContainer, const STags& tags)
{
    // The root comes first because the other lookups search below it.
    CUIBase::BindCtrl(m_pRoot, pContainer, tags.nRoot);
    for (int k = 0; k < ARENA_COUNT; ++k)
    {
        CUIBase::BindCtrl(m_pArena[k], m_pRoot, tags.nArena[k]);
        CUIBase::BindCtrl(m_pMark[k], m_pRoot, tags.nMark[k]);
    }
    CUIBase::BindCtrl(m_pIcon, m_pRoot, tags.nIcon);
    CUIBase::BindCtrl(m_pName, m_pRoot, tags.nName);
    CUIBase::BindCtrl(m_pLowerLimit, m_pRoot, tags.nLowerLimit);
    // One block keeps its colour label inside the lower-limit text.
    if (m_pRoot != nullptr && m_pRoot->getWidgetChildByTag(tags.nColour) == nullptr)
        CUIBase::BindCtrl(m_pColour, m_pLowerLimit, tags.nColour);
    else
        CUIBase::BindCtrl(m_pColour, m_pRoot, tags.nColour);
    CUIBase::BindCtrl(m_pReward, m_pRoot, tags.nReward);
    CUIBase::BindCtrl(m_pHighlight, m_pRoot, tags.nHighlight);
    CUIBase::BindCtrl(m_pSpare, m_pRoot, tags.nSpare);
}

// Leaves icon, name, colour, limit and reward untouched.
void ArenaLeagueUnitUI::Reset()
{
    for (int k = 0; k < ARENA_COUNT; ++k)
    {
        CUIToolHelper::ShowCtrl(m_pArena[k], false);
        CUIToolHelper::ShowCtrl(m_pMark[k], false);
    }
    CUIToolHelper::ShowCtrl(m_pHighlight, false);
}
