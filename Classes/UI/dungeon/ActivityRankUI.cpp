/*
 * Shows a stage ranking with the player's own row kept apart, and sends a request for another
 * stage's ranking when a tab is tapped. Binding detaches the own row from the layout, and the
 * screen holds it until destruction. SetRankFuBenId has to give each tab its stage before a tap
 * can ask for it, and SetInsertData copies the self values from the activity helper, so those must
 * be filled in first.
 */
#include "UI/dungeon/ActivityRankUI.h"

#include <string>

#include "engine/ListView.h"

#include "UI/framework/UIToolHelper.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/ActivitySend.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

CActivityRankUI::~CActivityRankUI()
{
    // Balances the retain made in DoDataExchange; the pointer is null if binding failed or never
    // ran.
    if (m_pOwnPanel != nullptr)
        m_pOwnPanel->release();
}

bool CActivityRankUI::DoDataExchange()
{
    BindCtrl(m_pList, TAG_LIST);
    BindCtrl(m_pSlider, TAG_SLIDER);
    BindCtrl(m_pClose, TAG_CLOSE);
    BindCtrl(m_pHidden, TAG_HIDDEN);
    // Runs to TAB_COUNT inclusive: the array has one slot more than there are stages, for the
    // explain tab with tag 35.
    for (int i = 0; i <= TAB_COUNT; ++i)
        BindCtrl(m_pTabs[i], TAG_FIRST_TAB + i);
    // The own row leaves the layout for the list, which may let go of its items.
    if (BindCtrl(m_pOwnPanel, TAG_OWN_PANEL) != nullptr)
    {
        // Retain has to come before removeFromParent, since dropping the parent's reference first
        // could destroy the row.
        m_pOwnPanel->retain();
        m_pOwnPanel->removeFromParent();
    }
    HighlightTab(TAG_FIRST_TAB);
    return true;
}

bool CActivityRankUI::DoEventAdd()
{
    for (engine::Widget* pTab : m_pTabs)
        AddTouchEvent(pTab, &CActivityRankUI::OnTab);
    return AddTouchEvent(m_pClose, &CActivityRankUI::OnClose);
}

void CActivityRankUI::OnShowPanel()
{
    CUIToolHelper::ShowCtrl(m_pHidden, false);
}

void CActivityRankUI::SetRankFuBenId(int nIndex, int nStage)
{
    if (nIndex >= 0 && nIndex < TAB_COUNT)
        m_nTabStage[nIndex] = nStage;
}

int CActivityRankUI::GetRankFuBenId(int nIndex) const
{
    return nIndex >= 0 && nIndex < TAB_COUNT ? m_nTabStage[nIndex] : 0;
}

void CActivityRankUI::SetInsertData()
{
    const CActivityHelper* pHelper = Logic() != nullptr ? Logic()->GetActivityHelper() : nullptr;
    if (pHelper == nullptr || m_pOwnPanel == nullptr)
        return;
    CUIToolHelper::SetCtrlText(m_pOwnPanel->getWidgetChildByTag(TAG_OWN_RANK),
                               std::to_string(pHelper->m_nSelfRank));
    CUIToolHelper::SetCtrlText(m_pOwnPanel->getWidgetChildByTag(TAG_OWN_FIRST),
                               std::to_string(pHelper->m_nSelfFirstValue));
    CUIToolHelper::SetCtrlText(m_pOwnPanel->getWidgetChildByTag(TAG_OWN_SECOND),
                               std::to_string(pHelper->m_nSelfSecondValue));
}

void CActivityRankUI::HighlightTab(int nTag)
{
    for (engine::Widget* pTab : m_pTabs)
    {
        if (pTab != nullptr)
            pTab->setHighlighted(pTab->getTag() == nTag);
    }
}

void CActivityRankUI::OnTab(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pTab = dynamic_cast<engine::Widget*>(pSender);
    if (!IsTouchEnded(eType) || pTab == nullptr)
        return;
    // The explain tab lights up like the others, but its index is 35 - 32 = 3, outside the stage
    // range, so it sends no request.
    HighlightTab(pTab->getTag());
    const int nIndex = pTab->getTag() - TAG_FIRST_TAB;
    if (nIndex >= 0 && nIndex < TAB_COUNT)
        CActivitySend::SendAskRankData(m_nTabStage[nIndex]);
}

void CActivityRankUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    HidePanelDirect(EUIType_ActivityRankUI);
    // OnShowPanel leaves the highlight alone, so it goes back to the first tab here for the next
    // opening.
    HighlightTab(TAG_FIRST_TAB);
}
