/*
 * Shows five card heads with their levels, taken from parameters that the caller stores slot by
 * slot. SetCardParam has to run before the panel is shown, because OnShowPanel reads the stored
 * values once and does not watch them for later changes. OnHidePanel clears them, so each showing
 * needs its own set of calls.
 */
#include "UI/arena/ArenaLeagueRankBattleQueueUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/Text.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/UIToolHelper.h"
#include "game/Roots.h"

namespace
{
const int TAG_CLOSE = 1970;
const int TAG_ANCHOR[CArenaLeagueRankBattleQueueUI::CARD_COUNT] = {1968, 1967, 1966, 1965, 1964};
const int TAG_LEVEL_PANEL[CArenaLeagueRankBattleQueueUI::CARD_COUNT] = {1963, 1961, 1959, 1957, 1955};
const int TAG_LEVEL[CArenaLeagueRankBattleQueueUI::CARD_COUNT] = {1962, 1960, 1958, 1956, 1954};
} // namespace

CArenaLeagueRankBattleQueueUI::~CArenaLeagueRankBattleQueueUI()
{
    for (CCardUI*& pCard : m_pCard)
        CCardUI::Destroy(pCard);
}

bool CArenaLeagueRankBattleQueueUI::DoDataExchange()
{
    BindCtrl(m_pClose, TAG_CLOSE);
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        BindCtrl(m_pAnchor[i], TAG_ANCHOR[i]);
        BindCtrl(m_pLevelPanel[i], TAG_LEVEL_PANEL[i]);
        BindCtrl(m_pLevel[i], TAG_LEVEL[i]);
        // The null check keeps a repeated bind from creating a second card over one this object
        // already owns; the destructor destroys each card once.
        if (m_pCard[i] == nullptr)
            m_pCard[i] = CCardUI::CreateInHolder(m_pAnchor[i], ECardUIType_CardHead);
    }
    return true;
}

bool CArenaLeagueRankBattleQueueUI::DoEventAdd()
{
    if (!AddTouchEvent<CArenaLeagueRankBattleQueueUI>(m_pClose, &CArenaLeagueRankBattleQueueUI::OnClose))
        return false;
    // The root closes the panel as well as the button does. It is optional: a missing root or a
    // failed registration there does not make this method fail, while the close button's does.
    if (m_pRoot != nullptr)
    {
        m_pRoot->setTouchEnabled(true);
        AddTouchEvent<CArenaLeagueRankBattleQueueUI>(m_pRoot, &CArenaLeagueRankBattleQueueUI::OnClose);
    }
    return true;
}

void CArenaLeagueRankBattleQueueUI::ResetUIData()
{
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        engine::Widget* pHead = m_pCard[i] != nullptr ? m_pCard[i]->GetRoot() : nullptr;
        if (m_pLevelPanel[i] == nullptr || m_pLevel[i] == nullptr || pHead == nullptr)
            continue;
        m_pLevelPanel[i]->setVisible(false);
        m_pLevel[i]->setVisible(false);
        pHead->setVisible(false);
    }
}

void CArenaLeagueRankBattleQueueUI::OnShowPanel()
{
    ResetUIData();
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        // An id of 0 or less marks an empty slot, which ResetUIData has just hidden. With cards in
        // slots 0 and 2 only, slots 1, 3 and 4 stay hidden.
        if (m_card[i].m_nCardId <= 0)
            continue;
        if (m_pCard[i] != nullptr && m_pCard[i]->GetRoot() != nullptr)
        {
            m_pCard[i]->SetCardHeadByFriendInfo(EUIType_ArenaLeagueRankBattleQueueUI, m_card[i].m_nCardId,
                                                m_card[i].m_nStar, "");
            m_pCard[i]->GetRoot()->setVisible(true);
        }
        CUIToolHelper::SetCtrlText(m_pLevel[i], std::to_string(m_card[i].m_nLevel));
        CUIToolHelper::ShowCtrl(m_pLevel[i], true);
        CUIToolHelper::ShowCtrl(m_pLevelPanel[i], true);
    }
}

void CArenaLeagueRankBattleQueueUI::OnHidePanel()
{
    // Without this, a shorter line-up shown next would still carry the previous player's cards in
    // the slots it does not set.
    ResetCardParam();
}

void CArenaLeagueRankBattleQueueUI::SetCardParam(int nSlot, int nCardId, int nLevel, int nStar)
{
    if (nSlot < 0 || nSlot >= CARD_COUNT)
        return;
    m_card[nSlot].m_nCardId = nCardId;
    m_card[nSlot].m_nLevel = nLevel;
    m_card[nSlot].m_nStar = nStar;
}

const ArenaCardParam* CArenaLeagueRankBattleQueueUI::GetCardParam(int nSlot) const
{
    return nSlot >= 0 && nSlot < CARD_COUNT ? &m_card[nSlot] : nullptr;
}

void CArenaLeagueRankBattleQueueUI::ResetCardParam()
{
    for (ArenaCardParam& card : m_card)
        card = ArenaCardParam();
}

void CArenaLeagueRankBattleQueueUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_ArenaLeagueRankBattleQueueUI);
}
