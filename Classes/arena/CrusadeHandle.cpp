/*
 * Receives replies 30237 to 30244, copies them into the player's crusade state and opens or
 * redraws the screens that show it. A receiver checks the message number and body, decodes the
 * fields into locals and changes the state only after the decoding succeeded, so a short body
 * leaves the old state whole. A well-formed reply whose result is not the expected one counts as
 * handled and changes nothing. The usual path runs from the ladder to a view or challenge of an
 * opponent, then to the confirmation that starts the fight, and last to its win or loss.
 */
#include "arena/CrusadeHandle.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "UI/arena/CrusadeUI.h"
#include "UI/dungeon/RewardConfirmUI.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainUI.h"
#include "arena/TrialCom.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/ClientBattleCache.h"
#include "battle/FightStartParam.h"
#include "core/MsgCenterMgr.h"
#include "core/ReplyLog.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"

namespace
{
const unsigned short REPLY_CRUSADE_INIT = 30237;
const unsigned short REPLY_CRUSADE_VIEW = 30238;
const unsigned short REPLY_CRUSADE_CHALLENGE = 30239;
const unsigned short REPLY_CRUSADE_CONFIRM = 30240;
const unsigned short REPLY_CRUSADE_WIN = 30241;
const unsigned short REPLY_CRUSADE_FAIL = 30242;
const unsigned short REPLY_CRUSADE_REWARD = 30243;
const unsigned short REPLY_CRUSADE_RESTART = 30244;

const int RESULT_OK = 1;
const int RESULT_RESTARTED = 2;
const int FIGHT_KIND_CRUSADE = 8;
// The saved line-up that a crusade fight reads; StartCrusadeFight copies it into the active battle
// queue.
const int CRUSADE_QUEUE = 13;
const int REWARD_ITEMS = 5;
const int CONFIRM_TEXT_PAIRS = 5;
const unsigned short CONFIRM_TEXT_BYTES = 24;
// Kinds written as the first number of a reward row for the confirm dialog, see AddReward.
const int REWARD_GOLD = 1;
const int REWARD_CARD = 2;
const int REWARD_ITEM = 3;
const int REWARD_COIN = 4;
// The size of one STriple in the body, three 4-byte integers; PopListCount uses it to judge a
// count. Five entries, for example, need 60 more bytes. It has to change together with the fields
// read in PopTriples.
const unsigned short TRIPLE_BYTES = 12;

struct STriple
{
    int nA = 0;
    int nB = 0;
    int nC = 0;
};

const SReplyLog REPLY_LOG = {"CCrusadeHandle", __FILE__};

std::string BadText(const _SDynamicNetPackage& pack)
{
    // Called after a failed read. A package that is still intact means that the list count was
    // refused; otherwise the body ended too early.
    return pack.IsOk() ? CHandleBase::LongCountText(pack) : CHandleBase::ShortBodyText(pack);
}

// The crusade state of the player record; null without either.
CTrialCom* Trial()
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr ? pPlayer->GetTrialCom() : nullptr;
}

// A counted list of {i32, i32, i32}; false for a short body or a count the body cannot hold.
bool PopTriples(_SDynamicNetPackage& pack, std::vector<STriple>& vTriples)
{
    int nCount = 0;
    if (!CHandleBase::PopListCount(pack, TRIPLE_BYTES, nCount))
        return false;
    // Sized only after the count was checked against the body, so a damaged count cannot ask for a
    // huge allocation. A count of 0 leaves an empty list and is valid.
    vTriples.resize(static_cast<size_t>(nCount));
    for (STriple& triple : vTriples)
        pack >> triple.nA >> triple.nB >> triple.nC;
    return pack.IsOk();
}

// The ladder of 30237 and 30244: check point, next reward, restarts used, captains.
struct SLadder
{
    int nCheckPoint = 0;
    int nNextReward = 0;
    int nResetCount = 0;
    std::vector<STriple> vCaptains;

    bool Read(_SDynamicNetPackage& pack)
    {
        // Split from Apply so that a caller can refuse the body before any of the stored ladder is
        // touched.
        pack >> nCheckPoint >> nNextReward >> nResetCount;
        return pack.IsOk() && PopTriples(pack, vCaptains);
    }
    void Apply(CTrialCom& trial) const
    {
        // Cleared first because the reply may list fewer captains than the last one; the old ones
        // beyond its end would otherwise stay.
        trial.ResetCheckPointCaptain();
        // Entries past the fifteenth check point are dropped by the index check.
        for (size_t i = 0; i < vCaptains.size(); ++i)
            trial.SetCheckPointCaptain(static_cast<int>(i), vCaptains[i].nA, vCaptains[i].nB,
                                       vCaptains[i].nC);
        trial.SetCheckPoint(nCheckPoint);
        trial.SetNextReward(nNextReward);
        trial.SetResetCount(nResetCount);
    }
};

// The common head of 30238 and 30239 after their result: check point and own card states.
struct SOpponentHead
{
    int nCheckPoint = 0;
    std::vector<STriple> vMyCards;

    bool Read(_SDynamicNetPackage& pack)
    {
        pack >> nCheckPoint;
        return pack.IsOk() && PopTriples(pack, vMyCards);
    }
    void Apply(CTrialCom& trial) const
    {
        // The viewed check point is kept apart from the reached one, which SLadder and
        // ApplyFightEnd set.
        trial.SetViewCheckPoint(nCheckPoint);
        // Own card states are replaced as a whole: a card that the reply does not list loses the
        // state of an earlier reply.
        trial.ResetMyCardInfo();
        for (const STriple& card : vMyCards)
            trial.SetMyCardInfo(card.nA, card.nB, card.nC);
        // The opponent's card states go too, even for a view, which brings no new ones; those of
        // an earlier challenge cannot linger beside another opponent.
        trial.ResetCheckPointCardInfo();
    }
};

void ShowScreen(EUIType eType)
{
    if (Screens() != nullptr)
        Screens()->ShowPanel(eType);
}

CMainUI* MainBar()
{
    return CUIManager::FindScreen<CMainUI>(EUIType_MainUI);
}

// The reply's leading result; false after one log line for a body without one.
bool PopResult(_SDynamicNetPackage& pack, const char* szFunction, int& nResult)
{
    nResult = pack.Pop<int>();
    return pack.IsOk() || REPLY_LOG.RefuseShort(szFunction, pack);
}

// 30238 (a view) and 30239 (a challenge): result, check point and own states, then, when
// bytes remain, the opponent; a challenge's opponent carries correct rates and card states.
// A view keeps the opponent's cards a refused entry leaves; a challenge clears them first.
bool ReceiveOpponent(const char* szFunction, void* pBody, unsigned short uLength, bool bChallenge)
{
    CTrialCom* pTrial = Trial();
    _SDynamicNetPackage pack(pBody, uLength);
    int nResult = 0;
    if (!PopResult(pack, szFunction, nResult))
        return false;
    // A refusal by the server is a handled reply, so true is returned although no screen opens.
    if (nResult != RESULT_OK)
        return true;
    SOpponentHead head;
    if (!head.Read(pack))
        return REPLY_LOG.Refuse(szFunction, BadText(pack));
    // Measured after the head was read, since the two lists before it vary in length; what remains
    // now can only be the opponent.
    const bool bOpponent = pack.GetRemain() > 0;
    // Rates, cards and states are collected here first, because a body that ends among them must
    // not leave half an opponent in the player record.
    int nRates[CTrialCom::QUESTION_CLASS_COUNT] = {};
    STrialCardParam cards[CTrialCom::OPPONENT_CARD_COUNT];
    STrialCheckPointCardInfo states[CTrialCom::OPPONENT_CARD_COUNT];
    int nLevel = 0;
    std::string strName;
    if (bOpponent)
    {
        if (bChallenge)
        {
            for (int& nRate : nRates)
                pack >> nRate;
        }
        // The layout differs by reply: a view has three integers for a card, a challenge six, with
        // the states directly behind their own card and not in a block at the end.
        for (int k = 0; k < CTrialCom::OPPONENT_CARD_COUNT; ++k)
        {
            pack >> cards[k].nCardId >> cards[k].nLevel >> cards[k].nStar;
            if (bChallenge)
                pack >> states[k].nHp >> states[k].nAnger >> states[k].nMaxHp;
        }
        pack >> nLevel;
        strName = CHandleBase::PopText(pack);
        // One check covers all reads above it, from the rates to the name.
        if (!pack.IsOk())
            return REPLY_LOG.RefuseShort(szFunction, pack);
    }

    // From here on nothing can fail. The head goes first because its Apply clears the opponent's
    // card states that the loop below fills.
    head.Apply(*pTrial);
    if (bChallenge)
        pTrial->ResetCheckPointCard();
    if (bOpponent)
    {
        // Question classes count from 1 and the array from 0: class 1 takes nRates[0]. For a view
        // the condition is false at once and the stored rates stay.
        for (int nClass = 1; bChallenge && nClass <= CTrialCom::QUESTION_CLASS_COUNT; ++nClass)
            pTrial->SetCheckPointCorrectRate(nClass, nRates[nClass - 1]);
        for (int k = 0; k < CTrialCom::OPPONENT_CARD_COUNT; ++k)
        {
            // The card is stored before its state, and the state repeats the card id, so both
            // entries at index k name the same card.
            pTrial->SetCheckPointCard(k, cards[k].nCardId, cards[k].nLevel, cards[k].nStar);
            if (bChallenge)
                pTrial->SetCheckPointCardInfo(k, cards[k].nCardId, states[k].nHp, states[k].nAnger,
                                              states[k].nMaxHp);
        }
        pTrial->SetOpponentLevel(nLevel);
        pTrial->SetOpponentName(strName);
    }
    // Opened without an opponent in the body as well; the screen then works with what the player
    // record still holds.
    ShowScreen(EUIType_PVPTrialReadyFightUI);
    return true;
}

// 30241 and 30242: the check point and the rune after a crusade fight, then the map again.
void ApplyFightEnd(CTrialCom& trial, int nRune, int nCheckPoint)
{
    // Stored before the map is shown, so a map that reads it while opening finds the new value.
    trial.SetCheckPoint(nCheckPoint);
    ShowScreen(EUIType_CrusadeUI);
    // The reply carries the rune total, not a difference, so it replaces the slot; the main bar is
    // told afterwards and only if it exists.
    ThePlayer()->GetDynamicData()->SetSlot(CDynamicData::SLOT_RUNE, nRune);
    if (CMainUI* pMain = MainBar())
        pMain->SetRune();
}

int ClampToInt(long long nValue)
{
    // Differences are formed in 64 bits and cut to the int range here: 2147483647 minus -1 gives
    // 2147483648, which becomes 2147483647 instead of wrapping.
    return nValue > INT_MAX ? INT_MAX : (nValue < INT_MIN ? INT_MIN : static_cast<int>(nValue));
}

void AddReward(std::vector<int>& vRewards, int nKind, int nId, int nCount)
{
    // Rows lie flat in one list, three numbers each: 40 pieces of item 7 append 3, 7, 40. A reader
    // has to step by three, so a row must never be added in part.
    vRewards.push_back(nKind);
    vRewards.push_back(nId);
    vRewards.push_back(nCount);
}

// The crusade fight of 30240: line-up 13 against the opponent's five cards on stage 6001.
void StartCrusadeFight(CPlayer& player, const CBattleQueueHelper& queues)
{
    CDynamicData* pData = player.GetDynamicData();
    CClientBattleCache* pCache = player.GetClientBattleCache();
    CTrialCom* pTrial = player.GetTrialCom();
    // Leftovers of the previous fight are dropped before anything of this one is written.
    pCache->ResetFubenParam();
    // Runs over the slot numbers, both ends included, so it depends on the order of the enum: a
    // slot inserted between these two is cleared as well.
    for (int nSlot = CDynamicData::SLOT_BOX1_FOLLOWS; nSlot <= CDynamicData::SLOT_RELIVE_COUNT; ++nSlot)
        pData->SetSlot(nSlot, 0);
    pData->SetSlot(CDynamicData::SLOT_CUR_FUBEN, CTrialCom::GetFubenId());
    pData->SetSlot(CDynamicData::SLOT_FIGHT_KIND, FIGHT_KIND_CRUSADE);

    // A crusade fight has a single round, which matches the one opponent group added at index 0
    // below.
    player.GetBattleHelper()->SetRoundCount(1);
    for (int nSlot = CDynamicData::SLOT_BOX1_FOLLOWS; nSlot <= CDynamicData::SLOT_BOX2_WON; ++nSlot)
        pData->SetSlot(nSlot, 0);
    CBattleQueue* pQueue = player.GetBattleQueue();
    // Both the active queue and the attack list are emptied, since the loop below fills them side
    // by side and a shorter line-up would not overwrite the old tail.
    pQueue->ResetQueue();
    pCache->ResetAttackQueue();
    const int nSize = queues.GetBattleQueueSize(CRUSADE_QUEUE);
    for (int nPos = 1; nPos <= nSize; ++nPos)
    {
        // Positions count from 1 and the saved line-up from 0, so position 1 reads entry 0.
        const int nCardId = queues.GetBattleQueueCardItemID(CRUSADE_QUEUE, nPos - 1);
        pQueue->SetBattleCardParam(nPos, nCardId);
        const CCardData* pCard = player.GetCardContainer()->GetCardDataByItemID(nCardId);
        // A card that the player no longer holds still gets an entry, marked by position -1.
        // Without it the later fighters would move up and the attack list would no longer match
        // the queue positions.
        if (pCard == nullptr)
        {
            MobParam missing;
            missing.m_nPos = -1;
            pCache->AddAttackParam(missing);
            continue;
        }
        pCache->AddAttackParam(CFightStartParam::MakeFighter(nPos, *pCard));
    }
    std::vector<MobParam> vMobs;
    for (int k = 0; k < CTrialCom::OPPONENT_CARD_COUNT; ++k)
    {
        // The opponent comes from the state that the challenge reply stored, because the
        // confirmation itself brings no cards. Positions run from 1 to the number of cards, so
        // index 0 stands at position 1.
        const STrialCardParam* pCard = pTrial->GetCheckPointCardByIndex(k);
        MobParam mob;
        mob.m_nPos = k + 1;
        mob.m_nCardId = pCard->nCardId;
        mob.m_eType = MobParam::MOB_PLAYER;
        mob.m_nLevel = pCard->nLevel;
        mob.m_nStars = pCard->nStar;
        vMobs.push_back(mob);
    }
    pCache->AddIndexParam(0, vMobs);
    // Last step on purpose: the fight starts from the slots, the queue and the cache filled above.
    if (Logic() != nullptr && Logic()->GetBattleMgr() != nullptr)
        Logic()->GetBattleMgr()->FightProcess();
}
} // namespace

void CCrusadeHandle::RegistAllSysTemHandle()
{
    // A new reply needs its number here and again in the receiver, which compares the incoming
    // number with the same constant.
    RegistHandle(REPLY_CRUSADE_INIT, &CCrusadeHandle::ReceiveCrusadeInit);
    RegistHandle(REPLY_CRUSADE_VIEW, &CCrusadeHandle::ReceiveCrusadeCheckPointView);
    RegistHandle(REPLY_CRUSADE_CHALLENGE, &CCrusadeHandle::ReceiveCrusadeCheckPointChallenge);
    RegistHandle(REPLY_CRUSADE_CONFIRM, &CCrusadeHandle::ReceiveCrusadeChallengeConfirm);
    RegistHandle(REPLY_CRUSADE_WIN, &CCrusadeHandle::ReceiveCrusadeChallengeWin);
    RegistHandle(REPLY_CRUSADE_FAIL, &CCrusadeHandle::ReceiveCrusadeChallengeFail);
    RegistHandle(REPLY_CRUSADE_REWARD, &CCrusadeHandle::ReceiveCrusadeGetCheckPointReward);
    RegistHandle(REPLY_CRUSADE_RESTART, &CCrusadeHandle::ReceiveCrusadeRestart);
}

bool CCrusadeHandle::ReceiveCrusadeInit(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                        void* pBody, unsigned short uLength)
{
    CTrialCom* pTrial = Trial();
    if (!IsReplyBody(uId, REPLY_CRUSADE_INIT, pBody, uLength) || pTrial == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    SLadder ladder;
    if (!ladder.Read(pack))
        return REPLY_LOG.Refuse(__func__, BadText(pack));
    ladder.Apply(*pTrial);
    // Set only once a complete ladder is in place; a refused body leaves the flag as it was.
    pTrial->SetLoaded(true);
    ShowScreen(EUIType_CrusadeUI);
    return true;
}

bool CCrusadeHandle::ReceiveCrusadeCheckPointView(unsigned short uId, unsigned int, unsigned int,
                                                  unsigned int, void* pBody, unsigned short uLength)
{
    // The crusade state has to be tested here, because ReceiveOpponent uses it without a test of
    // its own.
    if (!IsReplyBody(uId, REPLY_CRUSADE_VIEW, pBody, uLength) || Trial() == nullptr)
        return false;
    return ReceiveOpponent(__func__, pBody, uLength, false);
}

bool CCrusadeHandle::ReceiveCrusadeCheckPointChallenge(unsigned short uId, unsigned int, unsigned int,
                                                       unsigned int, void* pBody, unsigned short uLength)
{
    if (!IsReplyBody(uId, REPLY_CRUSADE_CHALLENGE, pBody, uLength) || Trial() == nullptr)
        return false;
    return ReceiveOpponent(__func__, pBody, uLength, true);
}

bool CCrusadeHandle::ReceiveCrusadeChallengeConfirm(unsigned short uId, unsigned int, unsigned int,
                                                    unsigned int, void* pBody, unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    const CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    if (!IsReplyBody(uId, REPLY_CRUSADE_CONFIRM, pBody, uLength) || pPlayer == nullptr || pQueues == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    int nResult = 0;
    if (!PopResult(pack, __func__, nResult))
        return false;
    // Without the OK result no fight is prepared, and the state of the last one stays.
    if (nResult != RESULT_OK)
        return true;
    // Ten texts that the client does not use; each must still fit its field.
    for (int i = 0; i < CONFIRM_TEXT_PAIRS * 2; ++i)
        PopText(pack, CONFIRM_TEXT_BYTES);
    if (!pack.IsOk())
        return REPLY_LOG.Refuse(__func__, CHandleBase::ShortBodyText(pack) + " or a text exceeds its field");
    // Checked before StartCrusadeFight, which begins by wiping the fight data; a missing stage
    // would otherwise be noticed with the old data already gone.
    if (FindRecord<CFubenBase>(TABLE_FUBEN_BASE, CTrialCom::GetFubenId()) == nullptr)
        return REPLY_LOG.Refuse(__func__, "stage " + std::to_string(CTrialCom::GetFubenId()) +
                                              " is not in the stage table");
    StartCrusadeFight(*pPlayer, *pQueues);
    return true;
}

bool CCrusadeHandle::ReceiveCrusadeChallengeWin(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                                void* pBody, unsigned short uLength)
{
    CTrialCom* pTrial = Trial();
    if (!IsReplyBody(uId, REPLY_CRUSADE_WIN, pBody, uLength) || pTrial == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    int nRune = 0;
    int nCheckPoint = 0;
    STriple captain;
    pack >> nRune >> nCheckPoint >> captain.nA >> captain.nB >> captain.nC;
    // Five integers must be there before the captain and the check point are stored, as the two
    // belong together.
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(__func__, pack);
    // The captain is stored under the check point number of the reply, in the same list that the
    // ladder fills from index 0, and before the map opens to show it.
    pTrial->SetCheckPointCaptain(nCheckPoint, captain.nA, captain.nB, captain.nC);
    ApplyFightEnd(*pTrial, nRune, nCheckPoint);
    return true;
}

bool CCrusadeHandle::ReceiveCrusadeChallengeFail(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                                 void* pBody, unsigned short uLength)
{
    CTrialCom* pTrial = Trial();
    if (!IsReplyBody(uId, REPLY_CRUSADE_FAIL, pBody, uLength) || pTrial == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    int nRune = 0;
    int nCheckPoint = 0;
    // A loss carries no captain, so the ladder's captains stay and only the check point and the
    // rune change.
    pack >> nRune >> nCheckPoint;
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(__func__, pack);
    ApplyFightEnd(*pTrial, nRune, nCheckPoint);
    return true;
}

bool CCrusadeHandle::ReceiveCrusadeGetCheckPointReward(unsigned short uId, unsigned int, unsigned int,
                                                       unsigned int, void* pBody, unsigned short uLength)
{
    CTrialCom* pTrial = Trial();
    if (!IsReplyBody(uId, REPLY_CRUSADE_REWARD, pBody, uLength) || pTrial == nullptr)
        return false;
    CPlayer* pPlayer = ThePlayer();
    _SDynamicNetPackage pack(pBody, uLength);
    // The body may stop early: after nothing, after the next reward (4 bytes), or after the full
    // rewards. The full form is 4 + 5 x 8 + 4 + 8 + 4 = 60 bytes; a length between these forms is
    // refused below.
    const bool bNextReward = pack.GetRemain() > 0;
    const int nNextReward = bNextReward ? pack.Pop<int>() : 0;
    const bool bRewards = pack.IsOk() && pack.GetRemain() > 0;
    std::pair<int, int> items[REWARD_ITEMS];
    int nCardId = 0;
    uint64_t uGold = 0;
    int nCoin = 0;
    if (bRewards)
    {
        for (auto& item : items)
            pack >> item.first >> item.second;
        pack >> nCardId >> uGold >> nCoin;
    }
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort(__func__, pack);

    CDynamicData* pData = pPlayer->GetDynamicData();
    // Taken before the rewards are applied, because the dialog shows growth while the reply
    // carries new totals.
    const uint64_t uOldGold = pData->GetGold();
    const int nOldCoin = pTrial->GetCrusadeCoin();
    std::vector<int> vRewards;
    if (bNextReward)
        pTrial->SetNextReward(nNextReward);
    if (bRewards)
    {
        for (const auto& item : items)
        {
            // The five places are always sent; an unused one has no positive id or count and adds
            // neither an item nor a row.
            if (item.first <= 0 || item.second <= 0)
                continue;
            pPlayer->GetPropsContainer()->AddProps(item.first, item.second, EItemSource_Default);
            AddReward(vRewards, REWARD_ITEM, item.first, item.second);
        }
        // A card id of 0 means no card, and an id that the card table lacks is passed over in the
        // same way, while the gold and coins still count.
        const CCardParam* pCard = nCardId > 0 ? FindRecord<CCardParam>(TABLE_CARD, nCardId) : nullptr;
        if (pCard != nullptr)
        {
            const CCardData* pAdded = pPlayer->GetCardContainer()->AddCard(nCardId, 1, pCard->GetFirstStar(),
                                                                           false, EAddCardSource_Default);
            ShowPanelDirect(EUIType_CardShowUI);
            CMsgParam param(nCardId);
            // True when AddCard returned no card object. The reward row is added in both cases.
            param.SetBool(pAdded == nullptr);
            PostMsg("Card_Show", param);
            AddReward(vRewards, REWARD_CARD, nCardId, 1);
        }
        // The total is stored even when it did not grow; a row appears only for growth, such as
        // 500 for 1000 becoming 1500.
        pData->SetGold(uGold);
        // The whole 64-bit gold, so a growth across a 2^32 boundary is counted right.
        if (uGold > uOldGold)
        {
            const uint64_t uGrowth = uGold - uOldGold;
            AddReward(vRewards, REWARD_GOLD, 0,
                      uGrowth > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(uGrowth));
        }
        // Handled like the gold: 200 becoming 250 gives a row of 50, and a smaller total is stored
        // without a row.
        pTrial->SetCrusadeCoin(nCoin);
        if (nCoin > nOldCoin)
            AddReward(vRewards, REWARD_COIN, 0, ClampToInt(static_cast<long long>(nCoin) - nOldCoin));
    }

    // An open map is redrawn but a closed one is not opened, unlike after a fight.
    if (CCrusadeUI* pMap = CUIManager::FindScreen<CCrusadeUI>(EUIType_CrusadeUI))
        pMap->RefreshUI();
    if (CMainUI* pMain = MainBar())
    {
        pMain->SetGold();
        pMain->SetRune();
        pMain->SetThewBar();
        pMain->SetExpBar();
        pMain->SetLevel();
    }
    ShowPanelDirect(EUIType_RewardConfirmUI);
    // The dialog has to be shown first, since the lookup finds an existing screen. It receives the
    // list even when no reward was added.
    if (CRewardConfirmUI* pDialog = CUIManager::FindScreen<CRewardConfirmUI>(EUIType_RewardConfirmUI))
        pDialog->SetCrusadeRewardParam(vRewards);
    return true;
}

bool CCrusadeHandle::ReceiveCrusadeRestart(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    CTrialCom* pTrial = Trial();
    if (!IsReplyBody(uId, REPLY_CRUSADE_RESTART, pBody, uLength) || pTrial == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    int nResult = 0;
    if (!PopResult(pack, __func__, nResult))
        return false;
    // Success is 2 in this reply, not the 1 of the others; any other value leaves the crusade as
    // it is.
    if (nResult != RESULT_RESTARTED)
        return true;
    SLadder ladder;
    if (!ladder.Read(pack))
        return REPLY_LOG.Refuse(__func__, BadText(pack));
    // The ladder's Apply replaces the captains and counters but not the opponent's cards, the card
    // states or the rates, so those of the old run are cleared here. It happens after the read, so
    // a refused body keeps them.
    pTrial->ResetCheckPointCard();
    pTrial->ResetCheckPointCardInfo();
    pTrial->ResetMyCardInfo();
    pTrial->ResetCheckPointCorrectRate();
    ladder.Apply(*pTrial);
    if (CCrusadeUI* pMap = CUIManager::FindScreen<CCrusadeUI>(EUIType_CrusadeUI))
        pMap->RefreshUI();
    return true;
}
