/*
 * Builds the participant list anew on each showing from ten row objects that live as long as the
 * screen. The rows are initialised, filled in order and pushed into the list, and after that each
 * one gets its slide-in. The continue button sends the battle start for the current arena.
 */
#include "UI/arena/ArenaParticipantUI.h"

#include "engine/ListView.h"

#include "UI/arena/ArenaParticipantBaseUI.h"
#include "arena/ArenaHelper.h"
#include "arena/ArenaSend.h"
#include "game/Player.h"
#include "game/Roots.h"

namespace
{
const int TAG_CONTINUE = 65;
const int TAG_LIST = 60;
} // namespace

CArenaParticipantUI::CArenaParticipantUI()
{
    for (CArenaParticipantBaseUI*& pRow : m_pRows)
        pRow = new CArenaParticipantBaseUI();
}

CArenaParticipantUI::~CArenaParticipantUI()
{
    for (CArenaParticipantBaseUI* pRow : m_pRows)
        pRow->release();
}

bool CArenaParticipantUI::DoDataExchange()
{
    BindCtrl(m_pContinue, TAG_CONTINUE);
    BindCtrl(m_pList, TAG_LIST);
    return true;
}

bool CArenaParticipantUI::DoEventAdd()
{
    return AddTouchEvent<CArenaParticipantUI>(m_pContinue, &CArenaParticipantUI::OnContinue);
}

void CArenaParticipantUI::OnShowPanel()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || m_pList == nullptr)
        return;
    for (CArenaParticipantBaseUI* pRow : m_pRows)
        pRow->InitRow();
    // The row widgets are reused, so they must leave the list before they are pushed again below.
    m_pList->removeAllItems();
    m_pList->jumpToTop();
    const CArenaHelper* pArena = pPlayer->GetArenaHelper();
    // The player heads the list, then the others in index order.
    const int nOrder[ROW_COUNT] = {CArenaPlayer::PLAYER_INDEX, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    int nRow = 0;
    for (int nIndex : nOrder)
    {
        // The row counter advances only for a filled row, so a missing participant leaves no gap:
        // without index 3, index 4 takes row 4.
        const CArenaPlayer* pOther = pArena->GetArenaPlayer(nIndex);
        CArenaParticipantBaseUI* pRow = m_pRows[nRow];
        if (pOther == nullptr || pRow->GetRootWidget() == nullptr)
            continue;
        pRow->SetParticipant(*pOther);
        m_pList->pushBackCustomItem(pRow->GetRootWidget());
        ++nRow;
    }
    m_pList->refreshView();
    // SlideIn sets the row positions itself and therefore runs after the list has been refreshed.
    for (int j = 0; j < nRow; ++j)
    {
        CArenaParticipantBaseUI* pRow = m_pRows[j];
        CArenaRaceRowUI::SlideIn(pRow, pRow->GetLayoutX(), j, pRow->GetRootWidget()->getContentSize().height);
    }
}

void CArenaParticipantUI::OnContinue(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && ThePlayer() != nullptr)
        CArenaSend::SendArenaBattleStart(ThePlayer()->GetArenaHelper()->m_nArenaId);
}
