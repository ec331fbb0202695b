/*
 * Sets the player's attack line-up against the challenged opponent's and leads on to the fight or
 * to line-up editing. DoDataExchange binds the controls by tag and builds a card head for each
 * slot, DoEventAdd wires the touches, and OnShowPanel refills the screen from the player's data on
 * every show. The queue index inside the battle queue helper is shared state: OnShowPanel sets it
 * first because ShowDefendQueue reads it back. A touch on one of the player's slots ends in
 * EditLineUp, which is static and gets its queue, slot and owner screen as arguments.
 */
#include "UI/arena/PVPFightConfirUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"

#include "UI/cards/CardUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/PVPCom.h"
#include "arena/PvpSend.h"
#include "cards/CardUIHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/BattleQueueHelper.h"
#include "player/DynamicData.h"
#include "quiz/IndividualStatistics.h"

namespace
{
const int TAG_CLOSE = 172;
const int TAG_CHALLENGE = 198;
const int TAG_MY_NAME = 197;
const int TAG_MY_FIGHT = 195;
const int TAG_OTHER_NAME = 177;
const int TAG_OTHER_FIGHT = 179;
const int TAG_MY_LEVEL = 690;
const int TAG_OTHER_LEVEL = 693;
const int TAG_LEVEL_CAPTION[] = {691, 692};
// The array index is the line-up slot, with slot 0 the leader. The player's tags run downwards and
// the opponent's upwards, so slot 1 is tag 193 on one side and 181 on the other.
const int TAG_MY_SLOT[CPVPFightConfirUI::CARD_COUNT] = {194, 193, 192, 191, 190};
const int TAG_OTHER_SLOT[CPVPFightConfirUI::CARD_COUNT] = {180, 181, 182, 183, 184};
const int TAG_EMPTY_MARK[CPVPFightConfirUI::CARD_COUNT] = {1683, 1684, 1685, 1686, 1687};
// Question classes 1 to 6; classes 0, 7 and 8 have no controls.
const int RATE_CONTROLS = 6;
// Entry i of these four tables belongs to question class i + 1, and the tags do not follow class
// order. Class 3 is entry 2, so its opponent bar is 1574 and its opponent text 1442.
const int TAG_OTHER_BAR[RATE_CONTROLS] = {1570, 1571, 1574, 1572, 1573, 1575};
const int TAG_OTHER_TEXT[RATE_CONTROLS] = {1426, 1429, 1442, 1434, 1437, 1445};
const int TAG_MY_BAR[RATE_CONTROLS] = {1586, 1585, 1582, 1584, 1583, 1581};
const int TAG_MY_TEXT[RATE_CONTROLS] = {1469, 1466, 1453, 1461, 1458, 1450};

const int LIST_LEADER = 2;
const int LIST_MEMBER = 3;
const int FILTER_ALL = 7;
const int HEAD_DEPTH_ABOVE = 1;

// Turns a missing game logic into a null helper, so callers have one pointer to test.
CBattleQueueHelper* Queues()
{
    return Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
}
} // namespace

// The heads come from new in CreateHeadOn and belong to this screen, so both sides are destroyed
// here.
CPVPFightConfirUI::~CPVPFightConfirUI()
{
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        CCardUI::Destroy(m_pMyHead[i]);
        CCardUI::Destroy(m_pOtherHead[i]);
    }
}

// Gives null when the placeholder is missing or has no parent. When InitUI fails the new head is
// still returned, but not attached to anything, so callers test GetRoot() as well as the pointer.
// The caller owns the head.
CCardUI* CPVPFightConfirUI::CreateHeadOn(engine::Widget* pPlaceholder)
{
    engine::Node* pParent = pPlaceholder != nullptr ? pPlaceholder->getParent() : nullptr;
    if (pParent == nullptr)
        return nullptr;
    CCardUI* pHead = new CCardUI();
    if (!pHead->InitUI(ECardUIType_CardHead) || pHead->GetRoot() == nullptr)
        return pHead;
    engine::Layout* pRoot = pHead->GetRoot();
    const engine::Size size = pRoot->getContentSize();
    // Half the head's size is taken off the placeholder's position: a 60 by 40 head for a
    // placeholder at (100, 80) goes to (70, 60).
    pRoot->setPosition(pPlaceholder->getPosition() - engine::Vec2(size.width / 2, size.height / 2));
    pParent->addChild(pRoot, pPlaceholder->getLocalZOrder() + HEAD_DEPTH_ABOVE);
    return pHead;
}

bool CPVPFightConfirUI::DoDataExchange()
{
    BindCtrl(m_pCloseBtn, TAG_CLOSE);
    BindCtrl(m_pChallengeBtn, TAG_CHALLENGE);
    BindCtrl(m_pMyName, TAG_MY_NAME);
    BindCtrl(m_pMyFight, TAG_MY_FIGHT);
    BindCtrl(m_pOtherName, TAG_OTHER_NAME);
    BindCtrl(m_pOtherFight, TAG_OTHER_FIGHT);
    BindCtrl(m_pMyLevel, TAG_MY_LEVEL);
    BindCtrl(m_pOtherLevel, TAG_OTHER_LEVEL);
    for (int nTag : TAG_LEVEL_CAPTION)
    {
        engine::Widget* pCaption = nullptr;
        CUIToolHelper::ShowCtrl(BindCtrl(pCaption, nTag), true);
    }
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        BindCtrl(m_pMySlot[i], TAG_MY_SLOT[i]);
        BindCtrl(m_pOtherSlot[i], TAG_OTHER_SLOT[i]);
        BindCtrl(m_pEmptyMark[i], TAG_EMPTY_MARK[i]);
        // A head is made only while its entry is null, so a repeated call keeps the placed heads
        // instead of stacking new ones on top.
        if (m_pMyHead[i] == nullptr)
            m_pMyHead[i] = CreateHeadOn(m_pMySlot[i]);
        if (m_pOtherHead[i] == nullptr)
            m_pOtherHead[i] = CreateHeadOn(m_pOtherSlot[i]);
        if (m_pMySlot[i] != nullptr)
        {
            // The slot must accept touches for OnClickCard to fire, and the number stored with it
            // is how that handler learns which slot was hit.
            m_pMySlot[i]->setTouchEnabled(true);
            m_pMySlot[i]->setIntUserData(i);
        }
        if (m_pMyHead[i] != nullptr && m_pMyHead[i]->GetRoot() != nullptr)
            m_pMyHead[i]->GetRoot()->setIntUserData(i);
    }
    // The member arrays are indexed by question class, hence i + 1: entries 1 to 6 are filled,
    // while 0, 7 and 8 stay null and are skipped by the rate setters.
    for (int i = 0; i < RATE_CONTROLS; ++i)
    {
        BindCtrl(m_pOtherRateBar[i + 1], TAG_OTHER_BAR[i]);
        BindCtrl(m_pOtherRateText[i + 1], TAG_OTHER_TEXT[i]);
        BindCtrl(m_pMyRateBar[i + 1], TAG_MY_BAR[i]);
        BindCtrl(m_pMyRateText[i + 1], TAG_MY_TEXT[i]);
    }
    return true;
}

bool CPVPFightConfirUI::DoEventAdd()
{
    AddTouchEvent<CPVPFightConfirUI>(m_pCloseBtn, &CPVPFightConfirUI::OnClickCloseBtn);
    AddTouchEvent<CPVPFightConfirUI>(m_pChallengeBtn, &CPVPFightConfirUI::OnClickChallengeBtn);
    for (engine::Widget* pSlot : m_pMySlot)
        AddTouchEvent<CPVPFightConfirUI>(pSlot, &CPVPFightConfirUI::OnClickCard);
    return true;
}

void CPVPFightConfirUI::OnShowPanel()
{
    // Every mark starts out blinking and ShowDefendQueue then stops the ones that are not wanted,
    // so this loop has to run before it.
    for (engine::Widget* pMark : m_pEmptyMark)
    {
        if (pMark == nullptr)
            continue;
        pMark->setVisible(true);
        PlayActionBlink(pMark, 0);
    }
    if (Queues() != nullptr)
        Queues()->SetNowBattleQueueIndex(CBattleQueueHelper::PVP_CHALLENGE_INDEX);
    ShowDefendQueue();
    ShowChallengeQueue();
    SetOpponetCorrectRate();
    SetMyselfCorrectRate();
    SetMyselfLevelValue();
    SetOpponentLevelValue();
}

// Fills the player's side from the queue in use. With cards in slots 0, 1 and 3, marks 2 and 4 go
// on blinking; with slot 0 empty only mark 0 does, whatever the other slots hold.
void CPVPFightConfirUI::ShowDefendQueue()
{
    CPlayer* pPlayer = ThePlayer();
    CBattleQueueHelper* pQueues = Queues();
    if (pPlayer == nullptr || pQueues == nullptr)
        return;
    // An empty leader slot is the only mark left blinking; otherwise every empty slot blinks.
    bool bLeaderEmpty = false;
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        const int nCardId = pQueues->GetBattleQueueCardItemID(pQueues->GetNowBattleQueueIndex(), i);
        // The flag is set after this test, so an empty leader slot keeps its own mark and silences
        // only those of the later slots.
        if ((nCardId > 0 || bLeaderEmpty) && m_pEmptyMark[i] != nullptr)
        {
            StopAction(m_pEmptyMark[i]->getTag());
            m_pEmptyMark[i]->setVisible(false);
        }
        if (i == 0 && nCardId <= 0)
            bLeaderEmpty = true;
        CCardUI* pHead = m_pMyHead[i];
        if (pHead == nullptr || pHead->GetRoot() == nullptr)
            continue;
        // Id 0 means an empty slot: the head is not redrawn, only hidden below.
        if (nCardId != 0)
            pHead->SetCardHeadByItemID(EUIType_PVPFightConfirUI, nCardId);
        pHead->GetRoot()->setVisible(nCardId != 0);
    }
    CUIToolHelper::SetCtrlText(m_pMyFight, std::to_string(pPlayer->GetBattleQueue()->GetQueueCombatValue()));
    CUIToolHelper::SetCtrlText(m_pMyName, pPlayer->GetRoleName());
}

// Fills the opponent's side from the PvP component. A slot without an object, or with a card id
// below 1, has its head hidden; the star comes with the object and is set separately.
void CPVPFightConfirUI::ShowChallengeQueue()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    const CPVPCom* pPvp = pPlayer->GetPVPCom();
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        CCardUI* pHead = m_pOtherHead[i];
        if (pHead == nullptr || pHead->GetRoot() == nullptr)
            continue;
        const CPVPCom::SChallengeObj* pObj = pPvp->GetChallengeObjByIndex(i);
        const bool bShown = pObj != nullptr && pObj->nCardId >= 1;
        if (bShown)
        {
            pHead->SetCardHeadByCardId(EUIType_PVPFightConfirUI, pObj->nCardId);
            pHead->SetCardStar(EUIType_PVPFightConfirUI, pObj->nStar);
        }
        pHead->GetRoot()->setVisible(bShown);
    }
    CUIToolHelper::SetCtrlText(m_pOtherFight, std::to_string(pPvp->GetOtherFight()));
    CUIToolHelper::SetCtrlText(m_pOtherName, pPvp->GetOtherName());
}

// One number feeds both controls: 75 sets the bar to 75 and the text to "75%".
void CPVPFightConfirUI::SetRate(engine::LoadingBar* pBar, engine::Text* pText, int nRate)
{
    if (pBar != nullptr)
        pBar->setPercent(static_cast<float>(nRate));
    CUIToolHelper::SetCtrlText(pText, std::to_string(nRate) + "%");
}

void CPVPFightConfirUI::SetOpponetCorrectRate()
{
    const CPVPCom* pPvp = ThePlayer() != nullptr ? ThePlayer()->GetPVPCom() : nullptr;
    for (int nClass = 0; nClass < RATE_CLASSES && pPvp != nullptr; ++nClass)
    {
        // Classes without controls are passed over before their rate is even asked for. One
        // control of the pair is enough to go on, as SetRate tests the bar by itself.
        if (m_pOtherRateBar[nClass] != nullptr || m_pOtherRateText[nClass] != nullptr)
            SetRate(m_pOtherRateBar[nClass], m_pOtherRateText[nClass], pPvp->GetChallengeRight(nClass));
    }
}

void CPVPFightConfirUI::SetMyselfCorrectRate()
{
    CIndividualStatistics* pStats = ThePlayer() != nullptr ? ThePlayer()->GetIndividualStatistics() : nullptr;
    for (int nClass = 0; nClass < RATE_CLASSES && pStats != nullptr; ++nClass)
    {
        if (m_pMyRateBar[nClass] != nullptr || m_pMyRateText[nClass] != nullptr)
            SetRate(m_pMyRateBar[nClass], m_pMyRateText[nClass],
                    pStats->GetStatisticalCorrectRateByType(nClass));
    }
}

void CPVPFightConfirUI::SetMyselfLevelValue()
{
    if (ThePlayer() == nullptr)
        return;
    CUIToolHelper::SetCtrlText(m_pMyLevel, std::to_string(ThePlayer()->GetDynamicData()->GetCurLevel()));
    CUIToolHelper::ShowCtrl(m_pMyLevel, true);
}

void CPVPFightConfirUI::SetOpponentLevelValue()
{
    if (ThePlayer() == nullptr)
        return;
    CUIToolHelper::SetCtrlText(m_pOtherLevel, std::to_string(ThePlayer()->GetPVPCom()->GetPVPOtherLevel()));
    CUIToolHelper::ShowCtrl(m_pOtherLevel, true);
}

void CPVPFightConfirUI::OnClickCloseBtn(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        HidePanelDirect(EUIType_PVPFightConfirUI);
}

void CPVPFightConfirUI::OnClickChallengeBtn(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    // The index is shared with the other line-up code, so it is set again right before the request
    // rather than relied on since the panel was shown.
    if (Queues() != nullptr)
        Queues()->SetNowBattleQueueIndex(CBattleQueueHelper::PVP_CHALLENGE_INDEX);
    CPvpSend::SendPvpChallengeConfirm();
}

void CPVPFightConfirUI::OnClickCard(engine::Ref* pSender, engine::TouchEventType eType)
{
    engine::Widget* pSlot = dynamic_cast<engine::Widget*>(pSender);
    if (IsTouchEnded(eType) && pSlot != nullptr)
        EditLineUp(CBattleQueueHelper::PVP_CHALLENGE_INDEX, pSlot->getIntUserData(),
                   EUIType_PVPFightConfirUI);
}

// Copies the saved queue into the player's battle queue, then opens the picker. The copy and the
// index change come first, so they also stay in effect when the member branch ends with the
// prompt.
void CPVPFightConfirUI::EditLineUp(int nQueue, int nSlot, EUIType eOwner)
{
    CPlayer* pPlayer = ThePlayer();
    CBattleQueueHelper* pQueues = Queues();
    if (nSlot < 0 || nSlot >= CARD_COUNT || pPlayer == nullptr || pQueues == nullptr || Screens() == nullptr)
        return;
    pQueues->SetNowBattleQueueIndex(nQueue);
    CBattleQueue* pQueue = pPlayer->GetBattleQueue();
    // Clearing first keeps cards of the previous line-up out of positions that the saved one
    // leaves empty.
    for (int nPos = CBattleQueue::MIN_POS; nPos <= CARD_COUNT; ++nPos)
        pQueue->RemoveBattleCardParam(nPos);
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        const int nCardId = pQueues->GetBattleQueueCardItemID(nQueue, i);
        // Saved slots count from 0 and battle positions from 1, so the leader in slot 0 goes to
        // position 1 and slot 4 to position 5.
        if (nCardId != 0)
            pQueue->SetBattleCardParam(i + 1, nCardId);
    }
    // Logic() is known to exist here, because Queues() gives a helper only through it.
    CCardUIHelper* pLists = Logic()->GetCardUIHelper();
    if (nSlot == 0)
    {
        Screens()->ShowPanel(EUIType_SetBattleLeaderUI);
        if (pLists != nullptr)
            pLists->RefreshCardList(LIST_LEADER, FILTER_ALL);
    }
    else
    {
        // A leader can be picked for an empty queue, a member cannot. This return skips the hide
        // at the end, so the owner screen stays open under the prompt.
        if (pQueues->GetBattleQueueSize(nQueue) == 0)
        {
            if (Logic()->GetPromptHelper() != nullptr)
                Logic()->GetPromptHelper()->PromptInfo(EPrompt_QueuePick);
            return;
        }
        Screens()->ShowPanel(EUIType_SetBattleMemberUI);
        if (pLists != nullptr)
            pLists->RefreshCardList(LIST_MEMBER, FILTER_ALL);
    }
    // Reached only after one of the pickers has been opened.
    HidePanelDirect(eOwner);
}
