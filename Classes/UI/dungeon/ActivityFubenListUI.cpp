/*
 * Shows the stages of one activity as rows with a footer below them. Ten row objects live as long
 * as the screen and are filled again each time it is shown: the list is emptied, each stage with a
 * record takes the next row, and the footer goes in last. The rows call back to keep one active
 * stage id, which decides which of them is expanded. Going back clears the activity ids and
 * empties the list, but keeps the rows.
 */
#include "UI/dungeon/ActivityFubenListUI.h"

#include <string>

#include "engine/ListView.h"

#include "UI/dungeon/ActivityFuBenListItemUI.h"
#include "UI/dungeon/ActivityRankUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/ActivitySend.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ActivityData.h"
#include "tables/FubenBase.h"

namespace
{
CActivityHelper* Activities()
{
    return Logic() != nullptr ? Logic()->GetActivityHelper() : nullptr;
}
} // namespace

// Every slot gets its row here, so the loops over m_pRows need no null check. The widgets of a row
// only come with InitRow, which is why root widgets are still tested.
CActivityFubenListUI::CActivityFubenListUI()
{
    for (CActivityFuBenListItemUI*& pRow : m_pRows)
        pRow = new CActivityFuBenListItemUI();
}

CActivityFubenListUI::~CActivityFubenListUI()
{
    for (CActivityFuBenListItemUI* pRow : m_pRows)
    {
        pRow->ReleaseUI();
        pRow->release();
    }
    // Gives back the reference taken in DoDataExchange.
    if (m_pFooter != nullptr)
        m_pFooter->release();
}

bool CActivityFubenListUI::DoDataExchange()
{
    BindCtrl(m_pList, TAG_LIST);
    BindCtrl(m_pSlider, TAG_SLIDER);
    BindCtrl(m_pBack, TAG_BACK);
    // The footer leaves the layout for the end of the list, which may let go of its items.
    if (BindCtrl(m_pFooter, TAG_FOOTER) != nullptr)
    {
        m_pFooter->retain();
        m_pFooter->removeFromParent();
        // The footer is no longer part of the layout at this point, so its children are looked up
        // from the footer itself.
        BindCtrl(m_pRankButton, m_pFooter, TAG_RANK);
        BindCtrl(m_pExplain, m_pFooter, TAG_EXPLAIN);
        BindCtrl(m_pRemain, m_pFooter, TAG_REMAIN);
    }
    return true;
}

bool CActivityFubenListUI::DoEventAdd()
{
    AddTouchEvent(m_pRankButton, &CActivityFubenListUI::OnRank);
    return AddTouchEvent(m_pBack, &CActivityFubenListUI::OnBack);
}

CActivityFuBenListItemUI* CActivityFubenListUI::GetRow(int nIndex) const
{
    return nIndex >= 0 && nIndex < ROW_COUNT ? m_pRows[nIndex] : nullptr;
}

void CActivityFubenListUI::SetRankButtonShow(bool bShow)
{
    CUIToolHelper::ShowCtrl(m_pRankButton, bShow);
}

void CActivityFubenListUI::_RefreshFubenBaseList()
{
    CActivityRankUI* pRank =
        Screens() != nullptr
            ? dynamic_cast<CActivityRankUI*>(Screens()->CreateGetUI(EUIType_ActivityRankUI, true))
            : nullptr;
    for (CActivityFuBenListItemUI* pRow : m_pRows)
        pRow->InitRow();
    if (m_pList == nullptr)
        return;
    // Takes the row widgets and the footer out before they are appended again; they survive
    // because the rows and this screen hold references of their own.
    m_pList->removeAllItems();
    m_pList->jumpToTop();

    const CActivityHelper* pHelper = Activities();
    // The helper's current activity wins over the screen's own id, which is used only when there
    // is no helper.
    const int nActivity = pHelper != nullptr ? pHelper->m_nCurActivityId : m_nActivityId;
    const CActivityData* pActivity = FindRecord<CActivityData>(TABLE_ACTIVITY, nActivity);
    if (pActivity != nullptr)
    {
        CUIToolHelper::SetCtrlText(m_pExplain, pActivity->GetDesc());
        int nRow = 0;
        for (int nStage : pActivity->GetFubenIds())
        {
            if (nRow >= ROW_COUNT)
                break;
            const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
            // A stage without a record is skipped without using up a row: for stages 101, 102 and
            // 103 with no record for 102, stage 103 goes into row 1.
            if (pStage == nullptr)
                continue;
            // Each stage overwrites the button's state, so after the loop the last stage shown has
            // decided it.
            SetRankButtonShow(pStage->GetActivityType() > 0);
            if (pRank != nullptr)
                pRank->SetRankFuBenId(nRow, nStage);
            m_pRows[nRow]->SetFubenData(nStage);
            if (m_pRows[nRow]->GetRootWidget() != nullptr)
                m_pList->pushBackCustomItem(m_pRows[nRow]->GetRootWidget());
            ++nRow;
        }
        RefreshFubenBaseListView();
        // Entries left are the limit minus those used: 5 allowed and 2 used shows 3. Without a
        // helper none count as used.
        CUIToolHelper::SetCtrlText(
            m_pRemain, std::to_string(pActivity->GetNum() -
                                      (pHelper != nullptr ? pHelper->GetGoActivityNum(nActivity) : 0)));
    }
    // Outside the activity check, so the footer appears even when no activity record was found.
    if (m_pFooter != nullptr)
    {
        m_pList->pushBackCustomItem(m_pFooter);
        m_pFooter->setVisible(true);
    }
    RefreshFubenBaseListView();
}

// Must run while the active id still names the open row, because that id is how the row is found.
void CActivityFubenListUI::CloseFubenBaseInfo()
{
    for (CActivityFuBenListItemUI* pRow : m_pRows)
    {
        if (pRow->GetFubenId() == m_nActiveFubenBaseID && pRow->GetRootWidget() != nullptr)
            pRow->SetUISize(false);
    }
    m_nActiveFubenBaseID = -1;
}

void CActivityFubenListUI::RefreshFubenBaseListView()
{
    if (m_pList != nullptr)
        m_pList->refreshView();
}

void CActivityFubenListUI::RefreshFuBenListThew()
{
    for (CActivityFuBenListItemUI* pRow : m_pRows)
        pRow->RefreshUIData();
}

void CActivityFubenListUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    // Both copies of the activity id are cleared together, since a refresh may read either one.
    m_nActivityId = 0;
    m_nActiveFubenBaseID = -1;
    if (CActivityHelper* pHelper = Activities())
        pHelper->m_nCurActivityId = 0;
    if (m_pList != nullptr)
        m_pList->removeAllItems();
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_ActivityUI);
}

void CActivityFubenListUI::OnRank(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    const CActivityHelper* pHelper = Activities();
    const CActivityData* pActivity = FindRecord<CActivityData>(
        TABLE_ACTIVITY, pHelper != nullptr ? pHelper->m_nCurActivityId : m_nActivityId);
    // The ranking is asked for by the activity's first stage; 0 is sent when there is no activity
    // or it has no stages.
    const int nStage =
        pActivity != nullptr && !pActivity->GetFubenIds().empty() ? *pActivity->GetFubenIds().begin() : 0;
    CActivitySend::SendAskRankData(nStage);
}
