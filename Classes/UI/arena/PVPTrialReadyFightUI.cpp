/*
 * Shows the line-ups of both sides before a trial fight and lets the player edit the own line-up
 * or start the fight. OnShowPanel resets the view, then fills the opponent from the trial data and
 * the own side from the crusade queue, with health bars and answer rates for both. Confirm appears
 * when the viewed checkpoint is the current one. A tap on an own slot copies the crusade queue
 * into the player's battle queue and opens the leader or member picker. Both actions first make
 * the crusade queue the current one.
 */
#include "UI/arena/PVPTrialReadyFightUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"

#include "Support/Utility.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/CrusadeSend.h"
#include "arena/TrialCom.h"
#include "cards/CardUIHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "quiz/IndividualStatistics.h"

namespace
{
using Card5 = int[CPVPTrialReadyFightUI::CARD_COUNT];
using Rate6 = int[CPVPTrialReadyFightUI::RATE_CLASSES];

const int TAG_CLOSE = 172;
const int TAG_CONFIRM = 198;
const int TAG_PROGRESS = 837;
const int TAG_OPPONENT_NAME = 177;
const int TAG_OPPONENT_LEVEL = 693;
const int TAG_OWN_NAME = 197;
const int TAG_OWN_STRENGTH = 195;
const int TAG_OWN_LEVEL = 690;
// These lists run in slot order, and the rate lists in class order, not by tag number. One index
// picks the matching entry from several lists, so sorting a single list would pair a card with the
// wrong bar or mark.
const Card5 TAG_OPPONENT_ANCHOR = {180, 181, 182, 183, 184};
const Card5 TAG_OPPONENT_DEFEATED = {945, 944, 943, 942, 941};
const Card5 TAG_OPPONENT_BAR = {724, 719, 716, 713, 710};
const Card5 TAG_OWN_SLOT = {194, 193, 192, 191, 190};
const Card5 TAG_OWN_FALLEN = {935, 936, 937, 938, 939};
const Card5 TAG_OWN_BAR = {695, 700, 703, 706, 709};
const Card5 TAG_EMPTY_MARK = {1683, 1684, 1685, 1686, 1687};
const Rate6 TAG_OPPONENT_RATE_BAR = {1570, 1571, 1574, 1572, 1573, 1575};
const Rate6 TAG_OPPONENT_RATE_TEXT = {1426, 1429, 1442, 1434, 1437, 1445};
const Rate6 TAG_OWN_RATE_BAR = {1586, 1585, 1582, 1584, 1583, 1581};
const Rate6 TAG_OWN_RATE_TEXT = {1469, 1466, 1453, 1461, 1458, 1450};
const int CRUSADE_QUEUE = 13;
const int QUESTION_CLASSES = 8;
const int LIST_LEADER = 2;
const int LIST_MEMBER = 3;
const int FILTER_ALL = 7;

CBattleQueueHelper* Queues()
{
    return Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
}

void Prompt(EPrompt eId)
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId);
}

void ShowHead(CCardUI* pHead, bool bVisible)
{
    if (pHead != nullptr && pHead->GetRoot() != nullptr)
        pHead->GetRoot()->setVisible(bVisible);
}

// A card head in the middle of its holder.
CCardUI* CreateCentredHead(engine::Widget* pHolder)
{
    // The holder must not be null once a head with a root exists, since its size is read below.
    // Both callers check it first.
    CCardUI* pHead = CCardUI::CreateInHolder(pHolder, ECardUIType_CardHead);
    engine::Layout* pRoot = pHead != nullptr ? pHead->GetRoot() : nullptr;
    if (pRoot == nullptr)
        return pHead;
    const engine::Size& holder = pHolder->getContentSize();
    const engine::Size& size = pRoot->getContentSize();
    const engine::Vec2& anchor = pRoot->getAnchorPoint();
    // The offset makes up for the head's anchor. With a holder 100 wide and a head 60 wide, anchor
    // 0 gives x = 50 - 30 = 20, so the head covers 20 to 80. Anchor 0.5 gives x = 50 and the same
    // cover.
    pRoot->setPosition(engine::Vec2(holder.width * 0.5f - (0.5f - anchor.x) * size.width,
                                    holder.height * 0.5f - (0.5f - anchor.y) * size.height));
    return pHead;
}

void SetBar(engine::LoadingBar* pBar, int nPercent)
{
    if (pBar != nullptr)
        pBar->setPercent(static_cast<float>(nPercent));
}

// Multiplies in 64 bits, so large health values do not overflow, and drops the fraction: 50 of 200
// gives 25, but 1 of 300 gives 0. A zero percentage therefore does not prove that a card has
// fallen, and the callers test the health itself. A maximum below 1 gives 0 and avoids a division
// by zero.
int Percent(int nHp, int nMaxHp)
{
    return nMaxHp < 1 ? 0 : static_cast<int>(static_cast<long long>(nHp) * 100 / nMaxHp);
}
} // namespace

CPVPTrialReadyFightUI::~CPVPTrialReadyFightUI()
{
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        CCardUI::Destroy(m_pOpponentHead[i]);
        CCardUI::Destroy(m_pOwnHead[i]);
    }
}

bool CPVPTrialReadyFightUI::DoDataExchange()
{
    BindCtrl(m_pClose, TAG_CLOSE);
    BindCtrl(m_pConfirm, TAG_CONFIRM);
    BindCtrl(m_pProgress, TAG_PROGRESS);
    BindCtrl(m_pOpponentName, TAG_OPPONENT_NAME);
    BindCtrl(m_pOpponentLevel, TAG_OPPONENT_LEVEL);
    BindCtrl(m_pOwnName, TAG_OWN_NAME);
    BindCtrl(m_pOwnStrength, TAG_OWN_STRENGTH);
    BindCtrl(m_pOwnLevel, TAG_OWN_LEVEL);
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        BindCtrl(m_pOpponentAnchor[i], TAG_OPPONENT_ANCHOR[i]);
        BindCtrl(m_pOpponentDefeated[i], TAG_OPPONENT_DEFEATED[i]);
        BindCtrl(m_pOpponentBar[i], TAG_OPPONENT_BAR[i]);
        BindCtrl(m_pOwnSlot[i], TAG_OWN_SLOT[i]);
        BindCtrl(m_pOwnFallen[i], TAG_OWN_FALLEN[i]);
        BindCtrl(m_pOwnBar[i], TAG_OWN_BAR[i]);
        BindCtrl(m_pEmptyMark[i], TAG_EMPTY_MARK[i]);
        // Heads are made once per anchor and kept if the controls are bound again. The destructor
        // destroys them.
        if (m_pOpponentHead[i] == nullptr && m_pOpponentAnchor[i] != nullptr)
            m_pOpponentHead[i] = CreateCentredHead(m_pOpponentAnchor[i]);
        if (m_pOwnSlot[i] == nullptr)
            continue;
        // The slot number travels with the widget, and OnOwnSlot reads it back to tell which slot
        // was tapped.
        m_pOwnSlot[i]->setIntUserData(i);
        m_pOwnSlot[i]->setTouchEnabled(true);
        if (m_pOwnHead[i] == nullptr)
            m_pOwnHead[i] = CreateCentredHead(m_pOwnSlot[i]);
    }
    for (int i = 0; i < RATE_CLASSES; ++i)
    {
        BindCtrl(m_pOpponentRateBar[i], TAG_OPPONENT_RATE_BAR[i]);
        BindCtrl(m_pOpponentRateText[i], TAG_OPPONENT_RATE_TEXT[i]);
        BindCtrl(m_pOwnRateBar[i], TAG_OWN_RATE_BAR[i]);
        BindCtrl(m_pOwnRateText[i], TAG_OWN_RATE_TEXT[i]);
    }
    return true;
}

bool CPVPTrialReadyFightUI::DoEventAdd()
{
    if (!AddTouchEvents<CPVPTrialReadyFightUI>(
            {{m_pClose, &CPVPTrialReadyFightUI::OnClose}, {m_pConfirm, &CPVPTrialReadyFightUI::OnConfirm}}))
        return false;
    // The results for the slots are not checked, so a slot without a handler does not make the
    // screen fail.
    for (engine::Widget* pSlot : m_pOwnSlot)
        AddTouchEvent<CPVPTrialReadyFightUI>(pSlot, &CPVPTrialReadyFightUI::OnOwnSlot);
    return true;
}

// Brings the view to the state the fill steps build on. They show heads and defeat marks but do
// not hide them again, so marks from the last opening would remain without this.
void CPVPTrialReadyFightUI::ResetUI()
{
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        ShowHead(m_pOpponentHead[i], false);
        ShowHead(m_pOwnHead[i], false);
        CUIToolHelper::ShowCtrl(m_pOpponentDefeated[i], false);
        CUIToolHelper::ShowCtrl(m_pOwnFallen[i], false);
        CUIToolHelper::ShowCtrl(m_pEmptyMark[i], true);
        // All empty marks start out blinking, and ShowOwnCards stops those it hides.
        PlayActionBlink(m_pEmptyMark[i], 0);
    }
    CUIToolHelper::ShowCtrl(m_pConfirm, false);
}

void CPVPTrialReadyFightUI::OnShowPanel()
{
    CPlayer* pPlayer = ThePlayer();
    // ShowOpponent and ShowOwnCards use the player without a check of their own and rely on this
    // one.
    if (pPlayer == nullptr)
        return;
    const CTrialCom* pTrial = pPlayer->GetTrialCom();
    ResetUI();
    // The checkpoint counts from 0, so the first one is shown as 1.
    CUIToolHelper::SetCtrlText(m_pProgress, std::to_string(pTrial->GetViewCheckPoint() + 1) + "/" +
                                                std::to_string(CTrialCom::CHECK_POINT_COUNT));
    CUIToolHelper::ShowCtrl(m_pProgress, true);
    CUIToolHelper::SetCtrlText(m_pOpponentName, pTrial->GetOpponentName());
    CUIToolHelper::SetCtrlText(m_pOpponentLevel, std::to_string(pTrial->GetOpponentLevel()));
    CUIToolHelper::ShowCtrl(m_pOpponentLevel, true);
    ShowOpponent();
    int nRates[RATE_CLASSES] = {};
    // Question classes count from 1 and the array from 0. The same array serves the own side
    // later, where every element is overwritten.
    for (int nClass = 1; nClass <= RATE_CLASSES; ++nClass)
        nRates[nClass - 1] = pTrial->GetCheckPointCorrectRateByType(nClass);
    ShowRates(m_pOpponentRateBar, m_pOpponentRateText, nRates);

    CUIToolHelper::SetCtrlText(m_pOwnName, pPlayer->GetRoleName());
    if (const CBattleQueueHelper* pQueues = Queues())
        CUIToolHelper::SetCtrlText(m_pOwnStrength,
                                   std::to_string(pQueues->GetQueueCombatValueById(CRUSADE_QUEUE)));
    CUIToolHelper::SetCtrlText(m_pOwnLevel, std::to_string(pPlayer->GetDynamicData()->GetCurLevel()));
    CUIToolHelper::ShowCtrl(m_pOwnLevel, true);
    ShowOwnCards();
    const CIndividualStatistics* pStats = pPlayer->GetIndividualStatistics();
    for (int nClass = 1; nClass <= RATE_CLASSES; ++nClass)
        nRates[nClass - 1] = pStats->GetStatisticalCorrectRateByType(nClass);
    ShowRates(m_pOwnRateBar, m_pOwnRateText, nRates);

    // Looking at another checkpoint shows its line-up but offers no way to start a fight.
    CUIToolHelper::ShowCtrl(m_pConfirm, pTrial->GetViewCheckPoint() == pTrial->GetCheckPoint());
}

void CPVPTrialReadyFightUI::ShowOpponent()
{
    const CTrialCom* pTrial = ThePlayer()->GetTrialCom();
    // Health is known for the current checkpoint. For another one, the cards below are marked
    // defeated with an empty bar.
    const bool bCurrent = pTrial->GetViewCheckPoint() == pTrial->GetCheckPoint();
    for (int k = 0; k < CARD_COUNT; ++k)
    {
        const STrialCardParam* pCard = pTrial->GetCheckPointCardByIndex(k);
        int nPercent = 0;
        CCardUI* pHead = m_pOpponentHead[k];
        // An id below 1 means an empty place: the head stays hidden after ResetUI and the bar goes
        // to 0.
        if (pCard->nCardId >= 1)
        {
            if (pHead != nullptr && pHead->GetRoot() != nullptr)
            {
                pHead->SetCardHeadByCardId(EUIType_PVPTrialReadyFightUI, pCard->nCardId);
                pHead->SetCardStar(EUIType_PVPTrialReadyFightUI, pCard->nStar);
                ShowHead(pHead, true);
            }
            const STrialCheckPointCardInfo* pState = pTrial->GetCheckPointCardInfoByIndex(k);
            // A state that belongs to a different card id is not used for health either, and the
            // card counts as defeated.
            if (!bCurrent || pState->nCardId != pCard->nCardId)
                CUIToolHelper::ShowCtrl(m_pOpponentDefeated[k], true);
            else
            {
                nPercent = Percent(pState->nHp, pState->nMaxHp);
                // Tested on the health and not on nPercent, because a living card can round down
                // to 0 percent.
                if (pState->nHp <= 0)
                    CUIToolHelper::ShowCtrl(m_pOpponentDefeated[k], true);
            }
        }
        SetBar(m_pOpponentBar[k], nPercent);
    }
}

void CPVPTrialReadyFightUI::ShowOwnCards()
{
    CPlayer* pPlayer = ThePlayer();
    const CBattleQueueHelper* pQueues = Queues();
    if (pQueues == nullptr)
        return;
    const CTrialCom* pTrial = pPlayer->GetTrialCom();
    // Tells whether slot 0 holds a card. The loop has to visit slot 0 first, as the later slots
    // depend on the answer.
    bool bLeader = true;
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        // Despite its name, this holds the item id from the queue, which the head and the card
        // container are asked for below.
        const int nCardId = pQueues->GetBattleQueueCardItemID(CRUSADE_QUEUE, i);
        int nPercent = 0;
        if (nCardId > 0)
        {
            CUIToolHelper::ShowCtrl(m_pEmptyMark[i], false);
            StopAction(TAG_EMPTY_MARK[i]);
            CCardUI* pHead = m_pOwnHead[i];
            if (pHead != nullptr && pHead->GetRoot() != nullptr)
            {
                pHead->SetCardHeadByItemID(EUIType_PVPTrialReadyFightUI, nCardId);
                ShowHead(pHead, true);
            }
            const CCardData* pCard = pPlayer->GetCardContainer()->GetCardDataByItemID(nCardId);
            const int nFull = pCard != nullptr ? TruncToInt(pCard->GetPropertyValue(CCardData::PROP_HP)) : 0;
            const STrialCardInfo* pSaved = pTrial->GetMyCardInfoByCardId(nCardId);
            // Health saved from the trial takes precedence, and a card without a saved entry
            // counts as unhurt. With a full health of 600, a saved 150 gives a bar of 25, and no
            // entry gives 100.
            const int nSaved = pSaved != nullptr ? pSaved->nHp : nFull;
            // Without card data or a positive full health there is nothing to divide by, so the
            // card shows as fallen with an empty bar.
            if (pCard == nullptr || nFull <= 0)
                CUIToolHelper::ShowCtrl(m_pOwnFallen[i], true);
            else
                nPercent = Percent(nSaved, nFull);
            // Catches a card with valid data whose saved health has run out.
            if (nSaved <= 0)
                CUIToolHelper::ShowCtrl(m_pOwnFallen[i], true);
        }
        else if (i == 0)
            bLeader = false;
        else if (!bLeader)
        {
            // With no leader, the other empty slots lose their blinking mark, so slot 0 is the one
            // empty slot still asking for a card. With a leader in place, they keep it.
            CUIToolHelper::ShowCtrl(m_pEmptyMark[i], false);
            StopAction(TAG_EMPTY_MARK[i]);
        }
        SetBar(m_pOwnBar[i], nPercent);
    }
}

// Serves both sides. The three arrays run in parallel, with class 1 at element 0.
void CPVPTrialReadyFightUI::ShowRates(engine::LoadingBar* const* pBars, engine::Text* const* pTexts,
                                      const int* pRates)
{
    for (int nClass = 0; nClass <= QUESTION_CLASSES; ++nClass)
    {
        // The loop covers more class numbers than there are bars. Skipping those outside 1 to
        // RATE_CLASSES keeps nClass - 1 inside the arrays.
        if (nClass < 1 || nClass > RATE_CLASSES)
            continue;
        const int nRate = pRates[nClass - 1];
        SetBar(pBars[nClass - 1], nRate);
        CUIToolHelper::SetCtrlText(pTexts[nClass - 1], std::to_string(nRate) + "%");
    }
}

void CPVPTrialReadyFightUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    // Leaving means showing the crusade screen; this handler does not hide the panel itself.
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_CrusadeUI);
}

void CPVPTrialReadyFightUI::OnConfirm(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    CBattleQueueHelper* pQueues = Queues();
    if (!IsTouchEnded(eType) || pPlayer == nullptr || pQueues == nullptr)
        return;
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        const STrialCardInfo* pSaved = pPlayer->GetTrialCom()->GetMyCardInfoByCardId(
            pQueues->GetBattleQueueCardItemID(CRUSADE_QUEUE, i));
        // One fallen card is enough to stop the start with a prompt. A card without a saved entry
        // has not been hurt and passes.
        if (pSaved != nullptr && pSaved->nHp < 1)
        {
            Prompt(EPrompt_CrusadeReady);
            return;
        }
    }
    // Set before the request is sent, so the crusade queue is already the current one at that
    // point.
    pQueues->SetNowBattleQueueIndex(CRUSADE_QUEUE);
    CCrusadeSend::SendCrusadeChallengeConfirm();
}

void CPVPTrialReadyFightUI::OnOwnSlot(engine::Ref* pSender, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    CBattleQueueHelper* pQueues = Queues();
    const engine::Node* pSlot = dynamic_cast<const engine::Node*>(pSender);
    // Logic() is not tested again further down, because a non-null pQueues can come only from a
    // non-null Logic().
    if (!IsTouchEnded(eType) || pPlayer == nullptr || pQueues == nullptr || pSlot == nullptr ||
        Screens() == nullptr)
        return;
    const int nSlot = pSlot->getIntUserData();
    pQueues->SetNowBattleQueueIndex(CRUSADE_QUEUE);
    CBattleQueue* pQueue = pPlayer->GetBattleQueue();
    // Positions in the battle queue count from 1 and slots in the helper from 0, so slot 0 goes to
    // position 1. The fill loop skips empty slots, so cards from another queue would survive there
    // without this clearing.
    for (int nPos = 1; nPos <= CARD_COUNT; ++nPos)
        pQueue->RemoveBattleCardParam(nPos);
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        const int nCardId = pQueues->GetBattleQueueCardItemID(CRUSADE_QUEUE, i);
        if (nCardId > 0)
            pQueue->SetBattleCardParam(i + 1, nCardId);
    }
    const bool bLeader = nSlot == 0;
    // Members can be picked once the queue holds a card. The leader slot is exempt, or an empty
    // queue could not be started. The battle queue has already been refilled when this prompt
    // appears.
    if (!bLeader && pQueues->GetBattleQueueSize(CRUSADE_QUEUE) == 0)
    {
        Prompt(EPrompt_QueuePick);
        return;
    }
    Screens()->ShowPanel(bLeader ? EUIType_SetBattleLeaderUI : EUIType_SetBattleMemberUI);
    if (CCardUIHelper* pLists = Logic()->GetCardUIHelper())
    {
        // The card list is told which screen opened it before it is refreshed with leader or
        // member candidates.
        pLists->m_eOpenUIType = EUIType_PVPTrialReadyFightUI;
        pLists->RefreshCardList(bLeader ? LIST_LEADER : LIST_MEMBER, FILTER_ALL);
    }
}
