/*
 * Fills five card slots with the line-up of one arena participant. ShowParticipant is the way in:
 * it either sends a request for cards that are not known yet, or stores the participant's index
 * and opens the screen. Opening runs OnShowPanel, which reads that index and fills the slots from
 * the arena helper's data. Closing sets the index back to -1, so the index has to be set again
 * before the next opening.
 */
#include "UI/arena/ArenaBattleCardUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/Text.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/ArenaHelper.h"
#include "arena/ArenaSend.h"
#include "game/Player.h"
#include "game/Roots.h"

namespace
{
const int TAG_CLOSE = 8301;
// The three arrays run in parallel: entry i of holder, frame and level belongs to slot i. The
// numbers follow no common offset, so slot 1 is 214, 227 and 226.
const int TAG_HOLDER[CArenaBattleCardUI::CARD_COUNT] = {213, 214, 215, 216, 217};
const int TAG_FRAME[CArenaBattleCardUI::CARD_COUNT] = {219, 227, 228, 231, 232};
const int TAG_LEVEL[CArenaBattleCardUI::CARD_COUNT] = {225, 226, 229, 230, 233};
} // namespace

CArenaBattleCardUI::~CArenaBattleCardUI()
{
    for (CCardUI*& pCard : m_pCard)
        CCardUI::Destroy(pCard);
}

bool CArenaBattleCardUI::DoDataExchange()
{
    BindCtrl(m_pClose, TAG_CLOSE);
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        BindCtrl(m_pHolder[i], TAG_HOLDER[i]);
        BindCtrl(m_pFrame[i], TAG_FRAME[i]);
        BindCtrl(m_pLevel[i], TAG_LEVEL[i]);
        // A head is created only for a slot that has none, so binding again keeps the existing
        // cards.
        if (m_pCard[i] == nullptr)
            m_pCard[i] = CCardUI::CreateInHolder(m_pHolder[i], ECardUIType_CardHead);
    }
    return true;
}

bool CArenaBattleCardUI::DoEventAdd()
{
    return AddTouchEvent<CArenaBattleCardUI>(m_pClose, &CArenaBattleCardUI::OnClose);
}

void CArenaBattleCardUI::OnShowPanel()
{
    // Everything is hidden first, so an early return or an empty slot shows nothing instead of the
    // participant shown before.
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        CUIToolHelper::ShowCtrl(m_pCard[i] != nullptr ? m_pCard[i]->GetRoot() : nullptr, false);
        CUIToolHelper::ShowCtrl(m_pFrame[i], false);
        CUIToolHelper::ShowCtrl(m_pLevel[i], false);
    }
    CPlayer* pPlayer = ThePlayer();
    const CArenaPlayer* pOther =
        pPlayer != nullptr && m_nIndex >= 0 ? pPlayer->GetArenaHelper()->GetArenaPlayer(m_nIndex) : nullptr;
    if (pOther == nullptr)
        return;
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        const ArenaCardParam* pCard = pOther->GetArenaCard(i);
        // An empty slot is skipped without moving the later cards up: with cards in slots 0 and 2
        // only, slot 1 stays blank.
        if (pCard == nullptr || pCard->m_nCardId <= 0)
            continue;
        if (m_pCard[i] != nullptr && m_pCard[i]->GetRoot() != nullptr)
        {
            m_pCard[i]->SetCardHeadByFriendInfo(EUIType_ArenaBattleCardUI, pCard->m_nCardId, pCard->m_nStar,
                                                "");
            m_pCard[i]->GetRoot()->setVisible(true);
        }
        CUIToolHelper::SetCtrlText(m_pLevel[i], std::to_string(pCard->m_nLevel));
        CUIToolHelper::ShowCtrl(m_pLevel[i], true);
        CUIToolHelper::ShowCtrl(m_pFrame[i], true);
    }
}

void CArenaBattleCardUI::OnHidePanel()
{
    m_nIndex = -1;
}

void CArenaBattleCardUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_ArenaBattleCardUI);
}

void CArenaBattleCardUI::ShowParticipant(int nIndex)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || nIndex < 0 || nIndex >= CArenaHelper::PARTICIPANT_COUNT)
        return;
    const CArenaPlayer* pOther = pPlayer->GetArenaHelper()->GetArenaPlayer(nIndex);
    // With the cards still unknown only the request goes out; the screen is not opened by this
    // call.
    if (pOther == nullptr || !pOther->m_bCardKnown)
    {
        CArenaSend::SendGetArenaBattleCard(nIndex);
        return;
    }
    CArenaBattleCardUI* pCards = CUIManager::FindScreen<CArenaBattleCardUI>(EUIType_ArenaBattleCardUI);
    if (pCards == nullptr)
        return;
    // The index must be in place before the panel is shown, because OnShowPanel picks the
    // participant by it.
    pCards->SetIndex(nIndex);
    ShowPanelDirect(EUIType_ArenaBattleCardUI);
}
