/*
 * Lists PvP ranking rows or battle reports, driven by messages from the message centre. A sender
 * sets the type, clears the list and then pushes one record per row; the type has to come first
 * because each row is laid out for the type current at its push. Removed rows go to a free list
 * and are used again, while a second list keeps every row ever made until the destructor.
 */
#include "UI/arena/PVPRankUI.h"

#include <string>

#include "engine/ListView.h"
#include "engine/Text.h"

#include "UI/arena/PVPInfoUI.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/PVPCom.h"
#include "arena/PVPRankInfo.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"

namespace
{
const int TAG_CLOSE = 97;
const int TAG_RANK_PANEL = 98;
const int TAG_REPORT_PANEL = 121;
const int TAG_MY_RANK = 102;
const int TAG_LIST = 105;

} // namespace

CPVPRankUI::~CPVPRankUI()
{
    // Items leave the list widget before their rows are released. The free list holds the same
    // pointers as m_vAllRows, so it is only cleared and each row is released once.
    RemoveAllInfoUI();
    for (CPVPInfoUI* pRow : m_vAllRows)
        pRow->release();
    m_vAllRows.clear();
    m_listFree.clear();
    // Ends the registrations made in InitUI, so no message reaches a destroyed screen.
    if (MsgCenter() != nullptr)
        MsgCenter()->RemoveRegister(this);
}

bool CPVPRankUI::InitUI(engine::Widget* pRoot)
{
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        pMsg->RegisterMsg("PVPRank_SetUIType", this, &CPVPRankUI::SetUIType);
        pMsg->RegisterMsg("PVPRank_SetMyRank", this, &CPVPRankUI::SetMyRank);
        pMsg->RegisterMsg("PVPRank_ClearAllInfoUI", this, &CPVPRankUI::ClearAllInfoUI);
        pMsg->RegisterMsg("PVPRank_PushInfoUI", this, &CPVPRankUI::PushInfoUI);
    }
    return CUIBase::InitUI(pRoot);
}

bool CPVPRankUI::DoDataExchange()
{
    BindCtrl(m_pCloseBtn, TAG_CLOSE);
    BindCtrl(m_pRankPanel, TAG_RANK_PANEL);
    BindCtrl(m_pReportPanel, TAG_REPORT_PANEL);
    BindCtrl(m_pMyRank, TAG_MY_RANK);
    BindCtrl(m_pList, TAG_LIST);
    return true;
}

bool CPVPRankUI::DoEventAdd()
{
    return AddTouchEvent<CPVPRankUI>(m_pCloseBtn, &CPVPRankUI::OnClickClose);
}

void CPVPRankUI::OnShowPanel()
{
    if (ThePlayer() != nullptr)
        CUIToolHelper::SetCtrlText(
            m_pMyRank, std::to_string(static_cast<long long>(ThePlayer()->GetPVPCom()->GetMyRank()) + 1));
}

void CPVPRankUI::SetUIType(CMsgParam& param)
{
    // A value that is neither type makes later rows ranking rows, while both panels are hidden.
    m_eType = param.GetInt() == ETYPE_REPORT ? ETYPE_REPORT : ETYPE_RANK;
    CUIToolHelper::ShowCtrl(m_pRankPanel, param.GetInt() == ETYPE_RANK);
    CUIToolHelper::ShowCtrl(m_pReportPanel, param.GetInt() == ETYPE_REPORT);
}

void CPVPRankUI::SetMyRank(CMsgParam& param)
{
    CUIToolHelper::SetCtrlText(m_pMyRank, std::to_string(static_cast<long long>(param.GetInt()) + 1));
}

void CPVPRankUI::ClearAllInfoUI(CMsgParam&)
{
    RemoveAllInfoUI();
}

// Takes a free row first and makes a new one only when none is left. A reused row still carries
// its old values, which PushInfoUI overwrites.
CPVPInfoUI* CPVPRankUI::AllocInfoUI()
{
    if (!m_listFree.empty())
    {
        CPVPInfoUI* pRow = m_listFree.front();
        m_listFree.pop_front();
        return pRow;
    }
    CPVPInfoUI* pRow = new CPVPInfoUI();
    if (!pRow->Init())
    {
        pRow->release();
        return nullptr;
    }
    // The row's place in m_vAllRows is stored on its widget, so RemoveInfoUI can get from a list
    // item back to its row. Places stay valid because the vector only grows until the destructor.
    pRow->GetRootWidget()->setIntUserData(static_cast<int>(m_vAllRows.size()));
    m_vAllRows.push_back(pRow);
    return pRow;
}

void CPVPRankUI::RemoveInfoUI(int nItem)
{
    engine::Widget* pItem = m_pList != nullptr ? m_pList->getItem(nItem) : nullptr;
    if (pItem == nullptr)
        return;
    const int nRow = pItem->getIntUserData();
    m_pList->removeItem(nItem);
    if (nRow >= 0 && nRow < static_cast<int>(m_vAllRows.size()))
        m_listFree.push_back(m_vAllRows[nRow]);
}

// Removes item 0 each time, as the remaining items move down. The count is read beforehand because
// the list shrinks during the loop.
void CPVPRankUI::RemoveAllInfoUI()
{
    const int nItems = m_pList != nullptr ? m_pList->getItemCount() : 0;
    for (int i = 0; i < nItems; ++i)
        RemoveInfoUI(0);
}

void CPVPRankUI::PushInfoUI(CMsgParam& param)
{
    const SPVPRankInfo* pInfo = static_cast<const SPVPRankInfo*>(param.GetObj());
    if (pInfo == nullptr || m_pList == nullptr)
        return;
    CPVPInfoUI* pRow = AllocInfoUI();
    if (pRow == nullptr)
        return;
    // Must precede the calls below, which hide part of what it shows.
    pRow->SetShowContent(m_eType);
    if (m_eType == ETYPE_REPORT)
    {
        pRow->SetResult(pInfo->byWon != 0);
        pRow->SetUpDownRank(pInfo->nRankChange);
        pRow->SetTime(pInfo->uTime);
        // An attacker moves only by winning, a defender only by losing.
        const bool bMoved =
            pInfo->byAttacker != 0 ? pInfo->byWon != 0 && pInfo->nRankChange >= 0 : pInfo->byWon == 0;
        // An attacker who won with a change of 4 gets an arrow and "4"; a defender who won gets
        // neither, although the number has already been written to the hidden text.
        pRow->ShowUpDown(bMoved);
        if (bMoved)
            pRow->SetUpDown(pInfo->byRankUp != 0);
    }
    else
    {
        pRow->SetRank(pInfo->nRank);
        pRow->SetBattlePower(pInfo->nFight);
    }
    pRow->SetHead(pInfo->nHeadCardId, pInfo->nHeadStar);
    pRow->SetName(pInfo->strName);
    pRow->SetLevel(pInfo->nLevel);
    pRow->SetDBID(pInfo->uPlayerId);
    m_pList->pushBackCustomItem(pRow->GetRootWidget());
}

void CPVPRankUI::OnClickClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_PVPRankUI);
}
