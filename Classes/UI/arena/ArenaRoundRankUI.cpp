/*
 * Shows the standings after an arena round and leads on from them. One set of row objects serves
 * every showing: a show sorts the participants, fills the rows, puts their widgets into the list,
 * slides them in and scrolls towards the player's row. The rank from the previous showing is
 * stored in the participant, not in the panel, so a show both reads and overwrites it. The
 * continue button closes the panel, then takes one of two paths depending on whether rounds are
 * left.
 */
#include "UI/arena/ArenaRoundRankUI.h"

#include <string>

#include "engine/ListView.h"
#include "engine/Text.h"

#include "UI/arena/ArenaRaceRowUI.h"
#include "UI/arena/ArenaRoundRankBaseUI.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/ArenaHelper.h"
#include "arena/ArenaSend.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"

namespace
{
const int TAG_TITLE_ROUND = 205;
const int TAG_TITLE_LAST = 204;
const int TAG_CONTINUE = 203;
const int TAG_LIST = 201;
const int TAG_PROGRESS = 987;
const int TAG_UNUSED = 199;
} // namespace

CArenaRoundRankUI::CArenaRoundRankUI()
{
    for (CArenaRoundRankBaseUI*& pRow : m_pRows)
        pRow = new CArenaRoundRankBaseUI();
}

CArenaRoundRankUI::~CArenaRoundRankUI()
{
    for (CArenaRoundRankBaseUI* pRow : m_pRows)
        pRow->release();
}

bool CArenaRoundRankUI::DoDataExchange()
{
    BindCtrl(m_pTitleRound, TAG_TITLE_ROUND);
    BindCtrl(m_pTitleLast, TAG_TITLE_LAST);
    BindCtrl(m_pContinue, TAG_CONTINUE);
    BindCtrl(m_pList, TAG_LIST);
    BindCtrl(m_pProgress, TAG_PROGRESS);
    BindCtrl(m_pUnused, TAG_UNUSED);
    return true;
}

bool CArenaRoundRankUI::DoEventAdd()
{
    return AddTouchEvent<CArenaRoundRankUI>(m_pContinue, &CArenaRoundRankUI::OnContinue);
}

void CArenaRoundRankUI::OnShowPanel()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    CArenaHelper* pArena = pPlayer->GetArenaHelper();
    const CBattleHelper* pFight = pPlayer->GetBattleHelper();
    const int nRound = pFight->GetRoundIndex();
    const int nCount = pFight->GetRoundCount();
    // No passed banner waits behind the ranking.
    pArena->GetNewPassedMark().clear();
    // The round index counts from 0: of 5 rounds, indexes 0 to 3 show the round title and index 4
    // the last one, with progress "5/5".
    CUIToolHelper::ShowCtrl(m_pTitleRound, nRound < nCount - 1);
    CUIToolHelper::ShowCtrl(m_pTitleLast, nRound >= nCount - 1);
    CUIToolHelper::SetCtrlText(m_pProgress, std::to_string(nRound + 1) + "/" + std::to_string(nCount));
    // Sorting must come before the loop below, which takes position i as the rank.
    pArena->SortArenaPlayer();
    if (m_pList == nullptr)
        return;
    for (CArenaRoundRankBaseUI* pRow : m_pRows)
        pRow->InitRow();
    // The same widgets are pushed again below, so those of an earlier showing have to leave the
    // list first.
    m_pList->removeAllItems();
    int nRows = 0;
    for (int i = 0; i < ROW_COUNT; ++i)
    {
        CArenaPlayer* pOther = pArena->GetArenaPlayerByPos(i);
        CArenaRoundRankBaseUI* pRow = m_pRows[i];
        if (pOther == nullptr || pRow->GetRootWidget() == nullptr)
            continue;
        // The old rank must be read before it is overwritten: a participant who moves from 4 to 1
        // reaches the row as previous 4, current 1. A second showing with an unchanged order
        // therefore shows no move.
        const int nPrevious = pOther->m_nLastRank;
        pOther->m_nLastRank = i;
        pRow->SetRankData(*pOther, i, nPrevious, nRound);
        if (pOther->m_nIndex == CArenaPlayer::PLAYER_INDEX)
            m_nMyPos = i;
        m_pList->pushBackCustomItem(pRow->GetRootWidget());
        ++nRows;
    }
    m_pList->refreshView();
    // Keeps the height of the last row handled; the scroll position below uses it for all rows and
    // so counts on equal heights.
    float fRow = 0.0f;
    for (int j = 0; j < nRows; ++j)
    {
        CArenaRoundRankBaseUI* pRow = m_pRows[j];
        fRow = pRow->GetRootWidget()->getContentSize().height;
        CArenaRaceRowUI::SlideIn(pRow, pRow->GetLayoutX(), j, fRow);
    }
    // The player's row near the middle.
    const float fInner = m_pList->getInnerContainerSize().height;
    const float fView = m_pList->getContentSize().height;
    float fPercent = 0.0f;
    // Scrolls only if the content is at least 1 taller than the view, which also keeps the divisor
    // from being zero. With rows of 80, a view of 400 and content of 800, position 6 gives (480 -
    // 200) / 400 = 70 percent; position 9 gives 130, cut to 100.
    if (fInner - fView >= 1.0f)
    {
        fPercent = (m_nMyPos * fRow - fView * 0.5f) / (fInner - fView) * 100.0f;
        if (fPercent > 100.0f)
            fPercent = 100.0f;
    }
    m_pList->jumpToPercentVertical(fPercent);
}

void CArenaRoundRankUI::OnHidePanel()
{
    m_nMyPos = -1;
}

void CArenaRoundRankUI::OnContinue(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || pPlayer == nullptr || Logic() == nullptr)
        return;
    HidePanelDirect(EUIType_ArenaRoundRankUI);
    const CBattleHelper* pFight = pPlayer->GetBattleHelper();
    if (pFight->GetRoundIndex() < pFight->GetRoundCount() - 1)
    {
        if (Logic()->GetBattleMgr() != nullptr)
            Logic()->GetBattleMgr()->NextRound();
        return;
    }
    // Reached only after the last round, so the screens of the fight are closed too before the
    // main state is entered.
    HidePanelDirect(EUIType_StandUI);
    HidePanelDirect(EUIType_AnswerUI);
    HidePanelDirect(EUIType_ArenaParticipantAnswerUI);
    if (Logic()->GetClientStateMgr() != nullptr)
        Logic()->GetClientStateMgr()->EnterState(EClientState_Main);
    CArenaSend::SendArenaVictory();
}
