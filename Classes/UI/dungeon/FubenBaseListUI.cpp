/*
 * Builds the stage list of a chapter from a fixed set of reused rows, plus a star-reward row in a
 * list of its own while a reward is untaken. A refresh hands the shared templates to the rows,
 * fills one row per reachable stage, picks the row to scroll to, sizes the list and then jumps
 * there. Toggling a row keeps at most one stage marked as open, and that mark outlives hiding the
 * panel. Binding must come before a refresh, as it creates the templates and records the layout
 * sizes.
 */
#include "UI/dungeon/FubenBaseListUI.h"

#include <algorithm>

#include "engine/ListView.h"
#include "engine/Text.h"

#include "UI/cards/CardInfoUI.h"
#include "UI/dungeon/ActivityFubenListUI.h"
#include "UI/dungeon/FubenBaseUI.h"
#include "UI/dungeon/FubenRewardUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"

engine::Widget* CFubenBaseListUI::m_pFubenBaseUITemplate = nullptr;
engine::Widget* CFubenBaseListUI::m_pFubenRewardUITemplate = nullptr;

namespace
{
// The retain keeps the widget alive outside any parent. On failure null is returned, and since
// DoDataExchange tests for null, the next binding tries again.
engine::Widget* MakeTemplate(EUIType eType)
{
    engine::Widget* pTemplate = Screens() != nullptr ? Screens()->CreateWidget(eType) : nullptr;
    if (pTemplate != nullptr)
        pTemplate->retain();
    return pTemplate;
}
} // namespace

CFubenBaseListUI::CFubenBaseListUI()
{
    // The rows are created once and reused by every refresh; the destructor gives up these
    // references.
    for (int i = 0; i < ROW_COUNT; ++i)
        m_arrFubenBaseUI.push_back(new CFubenBaseUI());
    m_pFubenRewardUI = new CFubenRewardUI();
}

CFubenBaseListUI::~CFubenBaseListUI()
{
    for (CFubenBaseUI* pRow : m_arrFubenBaseUI)
    {
        // The root's reference is dropped before the row's, because releasing the row may destroy
        // the object through which the root is reached.
        if (pRow->GetRootWidget() != nullptr)
            pRow->GetRootWidget()->release();
        pRow->release();
    }
    if (m_pFubenRewardUI->GetRootWidget() != nullptr)
        m_pFubenRewardUI->GetRootWidget()->release();
    m_pFubenRewardUI->release();
}

bool CFubenBaseListUI::DoDataExchange()
{
    BindCtrl(m_pTop, 2);
    // The back button and the chapter name are searched under m_pTop, so that has to be bound
    // first.
    BindCtrl(m_pBack, m_pTop, 11);
    BindCtrl(m_pChapterName, m_pTop, 52);
    BindCtrl(m_pList, 3);
    BindCtrl(m_pRewardList, 56);
    if (m_pList != nullptr)
    {
        // Recorded before SetListHeight changes them, so that every resize starts from the
        // layout's values and not from the last result.
        m_fListHeight = m_pList->getContentSize().height;
        m_fListY = m_pList->getPositionY();
    }
    if (m_pRewardList != nullptr)
        m_fRewardHeight = m_pRewardList->getContentSize().height;
    if (m_pFubenBaseUITemplate == nullptr)
        m_pFubenBaseUITemplate = MakeTemplate(EUIType_FubenBaseListItem);
    if (m_pFubenRewardUITemplate == nullptr)
        m_pFubenRewardUITemplate = MakeTemplate(EUIType_FubenRewardItem);
    return true;
}

bool CFubenBaseListUI::DoEventAdd()
{
    return AddTouchEvent<CFubenBaseListUI>(m_pBack, &CFubenBaseListUI::OnBack);
}

void CFubenBaseListUI::OnShowPanel()
{
    if (ThePlayer() != nullptr)
        RefreshFubenBaseUI(ThePlayer()->GetDynamicData()->GetSlot(CDynamicData::SLOT_CUR_MAP));
}

void CFubenBaseListUI::OnHidePanel()
{
    // Both this screen's effects and those kept by the rows are stopped; the ids are then
    // forgotten so that the next hide does not stop them again.
    for (int nId : m_vNewStageEffect)
        StopEffectEvent(nId);
    for (CFubenBaseUI* pRow : m_arrFubenBaseUI)
        pRow->ClearEffectEvent();
    m_vNewStageEffect.clear();
    m_nTargetIndex = 0;
    StopStarRewardEffect();
}

CFubenBaseUI* CFubenBaseListUI::GetRow(int nIndex) const
{
    return nIndex >= 0 && nIndex < ROW_COUNT ? m_arrFubenBaseUI[nIndex] : nullptr;
}

void CFubenBaseListUI::RefreshFubenBaseUI(int nChapter)
{
    // An unknown chapter blanks the name and leads to an empty list without a reward row.
    const CFuben* pChapter = FindRecord<CFuben>(TABLE_FUBEN, nChapter);
    if (m_pChapterName != nullptr)
        m_pChapterName->setString(pChapter != nullptr ? pChapter->GetName() : "");
    RefreshFubenBaseList(nChapter);
}

// Rebuilds both lists from the start. Nothing happens without a player or a bound list, so the
// previous rows and counts then remain.
void CFubenBaseListUI::RefreshFubenBaseList(int nChapter)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || m_pList == nullptr)
        return;
    CFubenMgr* pFuben = pPlayer->GetFubenMgr();
    for (CFubenBaseUI* pRow : m_arrFubenBaseUI)
        pRow->InitRow(m_pFubenBaseUITemplate);
    m_pFubenRewardUI->InitRow(m_pFubenRewardUITemplate);
    StopStarRewardEffect();
    m_pList->removeAllItems();
    if (m_pRewardList != nullptr)
    {
        m_pRewardList->removeAllItems();
        m_pRewardList->setVisible(false);
    }
    m_nRowCount = 0;
    bool bTarget = false;
    m_nTargetIndex = 0;
    const CFuben* pChapter = FindRecord<CFuben>(TABLE_FUBEN, nChapter);
    if (pChapter != nullptr)
    {
        bool bLastPassed = true;
        for (int nStage : pChapter->GetFubenBaseSet())
        {
            if (m_nRowCount >= ROW_COUNT)
                break;
            // A stage without a record is skipped and leaves bLastPassed as it was, so it does not
            // block the stages after it.
            if (FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage) == nullptr)
                continue;
            // A stage is listed only if the listed one before it was passed. With stages 101, 102
            // and 103 and only 101 passed, the rows are 101 and 102, and the loop ends at 103.
            if (!bLastPassed)
                break;
            const bool bNew = !pFuben->GetFubenBaseIsPassed(nStage);
            CFubenBaseUI* pRow = m_arrFubenBaseUI[m_nRowCount];
            pRow->SetFubenData(nStage, m_nActiveFubenBaseID, bNew, true);
            if (pRow->GetRootWidget() != nullptr)
                m_pList->pushBackCustomItem(pRow->GetRootWidget());
            // The first row that is either open or not yet passed becomes the scroll target. In
            // the example above that is row 1, or row 0 if 101 is open.
            if (!bTarget && (nStage == m_nActiveFubenBaseID || bNew))
            {
                m_nTargetIndex = m_nRowCount;
                bTarget = true;
            }
            bLastPassed = !bNew;
            ++m_nRowCount;
        }
    }
    const bool bAllTaken = pChapter == nullptr || pFuben->IsGetAllStarReward(nChapter);
    if (!bAllTaken && m_pFubenRewardUI->GetRootWidget() != nullptr && m_pRewardList != nullptr)
    {
        // With every listed stage passed and none open, the target lies one past the last row:
        // three rows give index 3. Without a reward row it stays 0.
        if (!bTarget)
            m_nTargetIndex = m_nRowCount;
        m_pFubenRewardUI->SetRewardData(nChapter);
        m_pRewardList->pushBackCustomItem(m_pFubenRewardUI->GetRootWidget());
        m_pRewardList->setVisible(true);
    }
    // The size has to be settled first, because LocalTarget works out its percentage from the
    // list.
    SetListHeight(bAllTaken);
    LocalTarget();
}

void CFubenBaseListUI::SetListHeight(bool bAllTaken)
{
    const float fWidth = m_pList->getContentSize().width;
    if (bAllTaken)
    {
        // Without a reward row the list takes over its space below: height 600 at y 200 with a
        // reward height of 100 becomes height 700 at y 100, and the sum stays 800.
        m_pList->setContentSize(engine::Size(fWidth, m_fListHeight + m_fRewardHeight));
        m_pList->setPositionY(m_fListY - m_fRewardHeight);
    }
    else
    {
        m_pList->setContentSize(engine::Size(fWidth, m_fListHeight));
        m_pList->setPositionY(m_fListY);
    }
    m_pList->refreshView();
}

void CFubenBaseListUI::LocalTarget()
{
    // The row height is the template's, not that of an expanded row, and 0 without a template.
    const float fRow =
        m_pFubenBaseUITemplate != nullptr ? m_pFubenBaseUITemplate->getContentSize().height : 0.0f;
    m_fScrollPercent = CUIToolHelper::CenterRowPercent(m_pList, m_nTargetIndex, fRow);
    m_pList->jumpToPercentVertical(m_fScrollPercent);
}

void CFubenBaseListUI::SetActiveFubenBaseID(int nStage, bool bRefresh)
{
    (void)bRefresh;
    // Only the mark is stored; opening or closing the row is left to the caller.
    m_nActiveFubenBaseID = nStage;
}

void CFubenBaseListUI::ToggleStage(CFubenBaseUI& row, int nStage)
{
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
    if (pStage == nullptr)
        return;
    if (pStage->GetSceneType() == CPlayer::FUBEN_TYPE_ACTIVITY)
    {
        // An activity stage is expanded on the activity's own list, which remembers it.
        CActivityFubenListUI* pActivity =
            CUIManager::FindScreen<CActivityFubenListUI>(EUIType_ActivityFubenListUI);
        if (pActivity == nullptr)
            return;
        // The open stage is read before it is changed, because the row's new size below still
        // depends on the old value.
        const int nOpen = pActivity->GetActiveFubenBaseID();
        if (nStage == nOpen)
            pActivity->SetActiveFubenBaseID(-1);
        else
        {
            CloseRowOf(nOpen);
            pActivity->SetActiveFubenBaseID(nStage);
        }
        row.SetUISize(nStage != nOpen);
        pActivity->RefreshFubenBaseListView();
    }
    else if (nStage == m_nActiveFubenBaseID)
    {
        // Closing leaves SLOT_CUR_FUBEN at this stage; only opening a stage writes it.
        m_nActiveFubenBaseID = -1;
        row.SetUISize(false);
    }
    else
    {
        // The old row must be closed while the mark still names it. With 101 open, a tap on 102
        // closes 101, then marks and opens 102.
        CloseRowOf(m_nActiveFubenBaseID);
        SetActiveFubenBaseID(nStage, false);
        if (ThePlayer() != nullptr)
            ThePlayer()->GetDynamicData()->SetSlot(CDynamicData::SLOT_CUR_FUBEN, nStage);
        row.SetUISize(true);
    }
    // The row changed its height inside this list either way.
    if (m_pList != nullptr)
        m_pList->refreshView();
}

void CFubenBaseListUI::CloseRowOf(int nStage)
{
    for (CFubenBaseUI* pRow : m_arrFubenBaseUI)
    {
        if (pRow->GetRootWidget() != nullptr && pRow->GetStageValue() == nStage)
            pRow->SetUISize(false);
    }
}

// Updates the rows in place, so the scroll position and the open row are kept; rows without a
// stage are passed over.
void CFubenBaseListUI::RefreshFubenBaseThew()
{
    for (CFubenBaseUI* pRow : m_arrFubenBaseUI)
    {
        const CFubenBase* pStage = pRow->GetStageValue() > 0
                                       ? FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pRow->GetStageValue())
                                       : nullptr;
        if (pStage != nullptr)
            pRow->ShowThew(pStage->GetThew());
    }
}

void CFubenBaseListUI::ResetFubenBaseEnterNum()
{
    for (CFubenBaseUI* pRow : m_arrFubenBaseUI)
    {
        if (pRow->GetStageValue() > 0)
            pRow->ShowRemainTimes(pRow->GetStageValue());
    }
}

void CFubenBaseListUI::RefreshStarRewardPanel(int nChapter)
{
    StopStarRewardEffect();
    CFubenMgr* pFuben = ThePlayer() != nullptr ? ThePlayer()->GetFubenMgr() : nullptr;
    // Once every reward is taken the reward row has to go and the list has to grow, which needs a
    // full rebuild; otherwise redrawing that row is enough.
    if (pFuben == nullptr || pFuben->IsGetAllStarReward(nChapter))
        RefreshFubenBaseList(nChapter);
    else
        m_pFubenRewardUI->SetRewardData(nChapter);
}

void CFubenBaseListUI::StopStarRewardEffect()
{
    // An id of 0 means that no effect runs, so repeated calls do nothing.
    if (m_nStarRewardEffectId != 0)
        StopEffectEvent(m_nStarRewardEffectId);
    m_nStarRewardEffectId = 0;
}

void CFubenBaseListUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || pPlayer == nullptr || Screens() == nullptr || !GetVisible())
        return;
    CFubenMgr* pFuben = pPlayer->GetFubenMgr();
    pFuben->m_bJumpToLatest = 0;
    if (pFuben->m_nBackUIType != EUIType_CardInfoUI)
    {
        Screens()->ShowPanel(static_cast<EUIType>(pFuben->m_nBackUIType));
        return;
    }
    // The card to return to may no longer be in the container; the panel then stays where it is.
    if (pPlayer->GetCardContainer()->GetCardDataByItemID(pFuben->m_nBackParam) == nullptr)
        return;
    // The card screen is shown before it is looked up and filled with the item.
    Screens()->ShowPanel(EUIType_CardInfoUI);
    if (CCardInfoUI* pCard = Screens()->FindUI<CCardInfoUI>(EUIType_CardInfoUI))
    {
        pCard->SetFromFubenList(true);
        pCard->RefreshUIByItemID(pFuben->m_nBackParam, 1);
    }
}
