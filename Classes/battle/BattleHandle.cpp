/*
 * Handles the server's replies about fights, sweeps, star rewards, gold and rune updates, revives
 * and answer tools. RegistAllSysTemHandle binds each reply id to a handler, and all handlers share
 * one signature. A handler checks the id and body, reads the whole body into locals, and refuses
 * it with a log line if it was short or held a bad count. Only then does it change the player's
 * data, and open screens are updated last. Values from before the change are saved first wherever
 * a later step shows or compares them.
 */
#include "battle/BattleHandle.h"
#include "game/Roots.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineLog.h"

#include "Support/DynamicNetPackage.h"
#include "Support/Utility.h"
#include "UI/battle/StandUI.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/RewardConfirmUI.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainUI.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BattleMgr.h"
#include "battle/CardAngerEffMgr.h"
#include "battle/FightStartParam.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/ReplyLog.h"
#include "core/TDLogic.h"
#include "core/TimeLog.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/MopUpUIHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/CardData.h"
#include "quiz/AnswerStatistical.h"
#include "social/FriendHelper.h"
#include "tables/AnswerTalent.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/ItemParam.h"
#include "tables/TableDataMgr.h"

namespace
{
const unsigned short REPLY_BATTLE_PARAM = 30022;
const unsigned short REPLY_VICTORY = 30023;
const unsigned short REPLY_FAILURE = 30024;
const unsigned short REPLY_STAR_REWARD = 30062;
const unsigned short REPLY_UPDATE_GOLD = 30063;
const unsigned short REPLY_UPDATE_RUNE = 30064;
const unsigned short REPLY_MOP_UP = 30065;
const unsigned short REPLY_RELIVE = 30066;
const unsigned short REPLY_USE_AT_ITEM = 30067;
const unsigned short REPLY_DIAMOND_AT = 30068;

// The answer talents whose effect the two paid answer tools show.
// Rune paid for an answer tool bought during a fight.
const int RUNE_REMOVE_TWO_WRONG = 5;
const int RUNE_SHOW_RIGHT = 10;

const SReplyLog REPLY_LOG = {"CBattleHandle", "jni/../../Classes/BattleHandle"};

// nEntryBytes is the size of one entry in the body: callers pass 12 for three ints and 4 for a
// single one. A bad count is reported through bLying, apart from the package's own read state, so
// callers have to test both.
bool PopCount(_SDynamicNetPackage& pack, unsigned nEntryBytes, int& nCount, bool& bLying)
{
    return CFightStartParam::PopCount(pack, nEntryBytes, nCount, bLying);
}

// The reason a body could not be read whole.
std::string BadBodyText(const _SDynamicNetPackage& pack, bool bLying)
{
    // A bad count takes precedence over a short body, because reading stops at the count and the
    // package itself may still be in order.
    return bLying ? CHandleBase::LongCountText(pack) : CHandleBase::ShortBodyText(pack);
}

std::vector<DropParam> PopDrops(_SDynamicNetPackage& pack, bool& bLying)
{
    return CFightStartParam::PopDrops(pack, bLying);
}

// A dropped card at level 1 with its record's first stars; null when the card table lacks
// it or the card was split into items. bKnown tells the first case apart.
CCardData* AddDropCard(CPlayer* pPlayer, int nCardId, bool& bKnown)
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    // Set before either return, so a caller can drop an unknown id and still list a known card for
    // which AddCard gave null.
    bKnown = pParam != nullptr;
    if (!bKnown)
        return nullptr;
    return pPlayer->GetCardContainer()->AddCard(nCardId, 1, pParam->GetFirstStar(), false,
                                                EAddCardSource_Default);
}

// An answer tool of that kind on the answer screen, with its answer talent's effect; true
// when it worked.
bool ApplyAnswerTool(int nKind)
{
    // Without a visible answer screen the tool has nothing to act on, and the false result keeps
    // both callers from charging for it.
    CAnswerUI* pAnswer = CUIManager::FindScreen<CAnswerUI>(EUIType_AnswerUI);
    if (pAnswer == nullptr || !pAnswer->isVisible())
        return false;
    // Kinds other than the two tools map to talent 0. A talent that is missing from the table ends
    // the call as not worked.
    const int nTalent = nKind == EATConsItemType_RemoveTwoWrong ? CAnswerUI::TALENT_REMOVE_TWO_WRONG
                        : nKind == EATConsItemType_ShowRight    ? CAnswerUI::TALENT_SHOW_RIGHT
                                                                : 0;
    const CAnswerTalent* pTalent = FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, nTalent);
    if (pTalent == nullptr)
        return false;
    // The screen itself decides whether the tool worked, and its answer is what the callers charge
    // by.
    return nKind == EATConsItemType_RemoveTwoWrong ? pAnswer->RemoveTwoWrongResult(pTalent->GetEffect())
                                                   : pAnswer->ShowRightResultEffect(pTalent->GetEffect());
}

// The body of 30022 as read, before any of it is applied.
struct SBattleParamBody
{
    int nArenaEntries = 0;
    int nStage = 0;
    int nRoundCount = 0;
    // Kept in the order read: the first two go to the BOX1 and BOX2 follows slots, the last two to
    // the matching value slots.
    int nBox[4] = {0, 0, 0, 0}; // player numbers 27, 28, 31 and 32
    CFightStartParam fight;
};

// The body of 30023.
struct SVictoryBody
{
    // Not stored on the player, only handed on to the result call as the level before the fight.
    int nPrevLevel = 0;
    int nLevel = 0;
    int nExp = 0;
    int nThew = 0;
    uint64_t uGold = 0;
    int nThewSeconds = 0;
    int nStage = 0;
    int nEnterNum = 0;
    int nStars = 0;
    std::vector<DropParam> vDrops;
    // Stays 0 for an activity, whose body lacks these two ids; an id of 0 or below grants nothing.
    int nItem[2] = {0, 0};
    int nFriendPoint = 0;
    unsigned int uFriendPointGot = 0;
    std::vector<int> vCards;  // triples: card id, exp, level
    std::vector<int> vOthers; // triples handed on unchanged
};

// One reward of 30062.
struct SStarReward
{
    // Decides which other fields are filled. Gold uses uGold and rune uses nFirst, both as the new
    // total; a card uses nFirst as its id and nSecond as its stars; an item uses nFirst as its id
    // and nSecond as its count.
    int nKind = 0;
    uint64_t uGold = 0;
    int nFirst = 0;
    int nSecond = 0;
};

// The body of 30065; only the first five sweeps' drops are read.
struct SMopUpBody
{
    int nStage = 0;
    // Counts all sweeps made and can be larger than vSweeps.size(). The fixed drops are multiplied
    // by this number, not by the number of lists read.
    int nMopNum = 0;
    int nLevel = 0;
    int nExp = 0;
    int nThew = 0;
    uint64_t uGold = 0;
    int nThewSeconds = 0;
    int nEnterNum = 0;
    std::vector<std::vector<DropParam>> vSweeps;
};
} // namespace

void CBattleHandle::RegistAllSysTemHandle()
{
    // Each handler compares the id again with the same constant through IsReplyBody, so binding a
    // handler to another id means changing both places or it will refuse every reply.
    RegistHandle(REPLY_BATTLE_PARAM, &CBattleHandle::ReceiveBattleParam);
    RegistHandle(REPLY_VICTORY, &CBattleHandle::ReceiveBattleVictory);
    RegistHandle(REPLY_FAILURE, &CBattleHandle::ReceiveBattleFailure);
    RegistHandle(REPLY_STAR_REWARD, &CBattleHandle::ReceiveGetFubenStarReward);
    RegistHandle(REPLY_UPDATE_GOLD, &CBattleHandle::ReceiveUpdateGold);
    RegistHandle(REPLY_UPDATE_RUNE, &CBattleHandle::ReceiveUpdateRune);
    RegistHandle(REPLY_MOP_UP, &CBattleHandle::MopUpVictory);
    RegistHandle(REPLY_RELIVE, &CBattleHandle::Relive);
    RegistHandle(REPLY_USE_AT_ITEM, &CBattleHandle::UseATItem);
    RegistHandle(REPLY_DIAMOND_AT, &CBattleHandle::DiamondAT);
}

bool CBattleHandle::ReceiveBattleParam(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                       void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_BATTLE_PARAM, pBody, uLength))
        return false;
    // The timing ends as soon as the reply arrives, so a body that is refused further down has
    // still closed it.
    REPLY_LOG.EndTime(ETimeLogType_EnterFuben, "ReceiveBattleParam", __LINE__);
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
    // The friend helper is checked this early because ApplyCards takes it by reference, and by
    // then the old fight data has already been reset.
    if (pPlayer == nullptr || pFriends == nullptr)
        return false;

    _SDynamicNetPackage pack(pBody, uLength);
    SBattleParamBody body;
    bool bLying = false;
    pack >> body.nArenaEntries >> body.nStage >> body.nRoundCount;
    for (int& nBox : body.nBox)
        pack >> nBox;
    // The cards follow the rounds in the body, so they are read only when the rounds were read
    // whole; otherwise the read position would mean nothing.
    if (body.fight.ReadRounds(pack, bLying))
        body.fight.ReadCards(pack, bLying);
    if (!pack.IsOk() || bLying)
        return REPLY_LOG.Refuse("ReceiveBattleParam", BadBodyText(pack, bLying));
    // From here to the ownership check the values are tested against the tables and the player's
    // cards. All of it comes before the first write, so a refused reply leaves the data of the
    // previous fight as it was.
    if (FindRecord<CFubenBase>(TABLE_FUBEN_BASE, body.nStage) == nullptr)
        return REPLY_LOG.Refuse("ReceiveBattleParam",
                                "stage " + std::to_string(body.nStage) + " is not in the stage table");
    const std::string strBadCards = body.fight.CheckCards();
    if (!strBadCards.empty())
        return REPLY_LOG.Refuse("ReceiveBattleParam", strBadCards);
    // UnownedCard gives the id of a card the player lacks, or 0 when there is none, so a non-zero
    // result ends the call.
    if (const int nUnowned = body.fight.UnownedCard(*pPlayer))
    {
        engine::engineLog("CBattleHandle::ReceiveBattleParam 函数找卡牌ID : " + std::to_string(nUnowned) +
                          " 没找到");
        return false;
    }

    CDynamicData* pData = pPlayer->GetDynamicData();
    CClientBattleCache* pCache = pPlayer->GetClientBattleCache();
    pCache->ResetFubenParam();
    // Clears the slots from the first box up to and including the revive count, so the revives
    // that Relive counts start at 0 for each fight. The box values lie in this range and therefore
    // have to be written after the loop.
    for (int nSlot = CDynamicData::SLOT_BOX1_FOLLOWS; nSlot <= CDynamicData::SLOT_RELIVE_COUNT; ++nSlot)
        pData->SetSlot(nSlot, 0);
    pData->SetSlot(CDynamicData::SLOT_ARENA_ENTRIES, body.nArenaEntries);
    pData->SetSlot(CDynamicData::SLOT_CUR_FUBEN, body.nStage);
    pPlayer->GetBattleHelper()->SetRoundCount(body.nRoundCount);
    pData->SetSlot(CDynamicData::SLOT_BOX1_FOLLOWS, body.nBox[0]);
    pData->SetSlot(CDynamicData::SLOT_BOX2_FOLLOWS, body.nBox[1]);
    pData->SetSlot(CDynamicData::SLOT_BOX1_VALUE, body.nBox[2]);
    pData->SetSlot(CDynamicData::SLOT_BOX2_VALUE, body.nBox[3]);
    body.fight.ApplyRounds(*pPlayer);
    body.fight.ApplyCards(*pPlayer, *pFriends);

    // Comes last because the fight is to start from the data stored above. Without a battle
    // manager the data stays stored and the reply still counts as handled.
    if (Logic()->GetBattleMgr() != nullptr)
        Logic()->GetBattleMgr()->FightProcess();
    return true;
}

bool CBattleHandle::ReceiveBattleVictory(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                         void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_VICTORY, pBody, uLength))
        return false;
    CHandleBase::DebugLog("ReceiveBattleVictory");
    REPLY_LOG.EndTime(ETimeLogType_FightVictory, "ReceiveBattleVictory", __LINE__);
    // The body check and the timing belong to this reply alone; the rest is shared. The false
    // marks a dungeon victory, whose body carries the two extra item ids.
    return ApplyFightResult("ReceiveBattleVictory", pBody, uLength, false);
}

// Applies the result of a won fight for a dungeon stage or an activity. szFunction only names the
// caller in a refusal. bActivity skips the two extra items and the dungeon analytics, and ends in
// FinishActivity instead of FubenVictory. The null test on pBody is repeated here because this
// method can be called without going through a reply handler.
bool CBattleHandle::ApplyFightResult(const char* szFunction, void* pBody, unsigned short uLength,
                                     bool bActivity)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr || pBody == nullptr)
        return false;

    _SDynamicNetPackage pack(pBody, uLength);
    SVictoryBody body;
    bool bLying = false;
    // The order of these reads is the layout of the body; moving one shifts every value behind it.
    pack >> body.nPrevLevel >> body.nLevel >> body.nExp >> body.nThew >> body.uGold >> body.nThewSeconds;
    pack >> body.nStage >> body.nEnterNum >> body.nStars;
    body.vDrops = PopDrops(pack, bLying);
    // Only a dungeon victory names two extra items.
    if (!bActivity)
        pack >> body.nItem[0] >> body.nItem[1];
    pack >> body.nFriendPoint >> body.uFriendPointGot;
    int nCount = 0;
    // Three ints make one 12-byte entry, so a count of 2 gives six values. After an earlier failed
    // read the count is not even tried, and the vector stays empty.
    if (pack.IsOk() && !bLying && PopCount(pack, 12, nCount, bLying))
    {
        body.vCards.resize(nCount * 3);
        for (int& nValue : body.vCards)
            pack >> nValue;
    }
    // The same shape as the list before it, but these triples are not interpreted here; they go to
    // the result call as they came.
    if (pack.IsOk() && !bLying && PopCount(pack, 12, nCount, bLying))
    {
        body.vOthers.resize(nCount * 3);
        for (int& nValue : body.vOthers)
            pack >> nValue;
    }
    // One test covers all the reads above, since nothing has touched the player so far.
    if (!pack.IsOk() || bLying)
        return REPLY_LOG.Refuse(szFunction, BadBodyText(pack, bLying));

    CDynamicData* pData = pPlayer->GetDynamicData();
    CClientBattleCache* pCache = pPlayer->GetClientBattleCache();
    CCardContainer* pCards = pPlayer->GetCardContainer();
    CPropsContainer* pProps = pPlayer->GetPropsContainer();
    // Reports the stage stored when the fight began, not the stage id in this body.
    if (!bActivity)
        CTDLogic::GetInstance()->FubenCompeleted(AnalyticsAccountId(), AnalyticsDate(),
                                                 pPlayer->GetPlayerId(), pData->GetCurFubenId());

    pData->SetCurLevel(body.nLevel);
    pData->SetSlot(CDynamicData::SLOT_EXP, body.nExp);
    // Has to be read before ApplyServerThew, which brings in the server's new stamina.
    const int nThewBefore = pData->GetCurThew();
    pData->SetGold(body.uGold);
    pPlayer->GetThewHelper()->ApplyServerThew(body.nThew, body.nThewSeconds);

    // The result screen shows the stamina before the fight.
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, body.nStage);
    // The subtraction is done in long long and then clamped, so it cannot overflow an int. With 50
    // before and a stage value of 6 the screen gets 44; for a stage missing from the table it gets
    // the 50 unchanged.
    const int nThewShown =
        pStage != nullptr ? ClampToInt(static_cast<long long>(nThewBefore) - pStage->GetThew()) : nThewBefore;
    pCache->SetStarWon(body.nStars);
    pPlayer->GetFubenMgr()->SetFubenBaseStar(body.nStage, body.nStars);
    pPlayer->GetFubenMgr()->SetFubenBaseEnterNum(body.nStage, body.nEnterNum);

    // A reference into the battle cache, not a copy. It is emptied first so that it lists only
    // what this fight gave, and it is complete before the result call below.
    std::vector<DropParam>& vWon = pCache->GetDropWon();
    vWon.clear();
    for (const DropParam& drop : body.vDrops)
    {
        if (drop.nType == DropParam::DROP_CARD)
        {
            bool bKnown = false;
            AddDropCard(pPlayer, drop.nId, bKnown);
            // An unknown card is neither granted nor listed. A known card that was split into
            // items goes on to the list, as only bKnown is tested.
            if (!bKnown)
                continue;
        }
        else if (drop.nType == DropParam::DROP_ITEM)
        {
            pProps->AddProps(drop.nId, 1, EItemSource_Default);
        }
        else
        {
            // A drop that is neither card nor item is passed over and does not reach the list of
            // won drops.
            continue;
        }
        vWon.push_back(drop);
    }
    for (int nItem : body.nItem)
    {
        if (nItem <= 0)
            continue;
        // The extra items arrive as bare ids, so a drop entry is built for each to let them appear
        // beside the ordinary drops.
        pProps->AddProps(nItem, 1, EItemSource_Default);
        DropParam drop;
        drop.nType = DropParam::DROP_ITEM;
        drop.nId = nItem;
        vWon.push_back(drop);
    }

    pData->SetSlot(CDynamicData::SLOT_FRIEND_POINT, body.nFriendPoint);
    if (CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr)
        pFriends->SetGetFriendPoint(body.uFriendPointGot);

    // Flat triples of card id, old exp and old level. The new values are already on the cards, so
    // the result call can compare both.
    std::vector<int> vCardResults;
    for (size_t i = 0; i + 2 < body.vCards.size(); i += 3)
    {
        CCardData* pCard = pCards->GetCardDataByItemID(body.vCards[i]);
        // A card the player does not hold is skipped and leaves no triple, so this list can be
        // shorter than the one in the body.
        if (pCard == nullptr)
            continue;
        // Exp and level must be saved before the setters below overwrite them.
        const int nOldExp = pCard->GetExp();
        const int nOldLevel = pCard->GetLevel();
        pCard->SetExp(body.vCards[i + 1]);
        pCard->SetLevel(body.vCards[i + 2]);
        // Runs after both setters so that the properties are worked out from the new exp and
        // level.
        pCard->RefreshProperty();
        // Reported only for a real rise: a card going from level 4 to 6 is reported once, with 6.
        if (pCard->GetLevel() > nOldLevel)
            CTDLogic::GetInstance()->HeroLevelUp(AnalyticsAccountId(), AnalyticsDate(),
                                                 pPlayer->GetPlayerId(), body.vCards[i], pCard->GetLevel());
        vCardResults.push_back(body.vCards[i]);
        vCardResults.push_back(nOldExp);
        vCardResults.push_back(nOldLevel);
    }

    if (bActivity)
    {
        pPlayer->FinishActivity(body.nPrevLevel, nThewShown, vCardResults, body.vOthers);
        // An activity ends here, so neither the answer statistics nor the entry count below is
        // touched for it.
        return true;
    }
    pPlayer->FubenVictory(body.nPrevLevel, nThewShown, vCardResults, body.vOthers);
    if (Logic() != nullptr && Logic()->GetAnswerStatistical() != nullptr)
        Logic()->GetAnswerStatistical()->ResetParam();
    CActivityHelper* pActivity = Logic() != nullptr ? Logic()->GetActivityHelper() : nullptr;
    // Stages of a timed kind (below or above 0) counted their entry at the fight's start.
    if (pStage != nullptr && pStage->GetSceneType() == CPlayer::FUBEN_TYPE_ACTIVITY &&
        pStage->GetActivityType() == 0 && pActivity != nullptr)
    {
        // An activity's stages carry the activity's id as their owner.
        const int nActivity = pStage->GetOwnerId();
        // nEnterNum above is the entry count of the stage. The activity keeps its own count, which
        // is not in the body and is raised here by one, for example from 2 to 3.
        pActivity->SetGoActivityNum(nActivity, pActivity->GetGoActivityNum(nActivity) + 1);
    }
    CHandleBase::DebugLog("FubenVictory");
    return true;
}

bool CBattleHandle::ReceiveBattleFailure(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                         void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_FAILURE, pBody, uLength))
        return false;
    CHandleBase::DebugLog("ReceiveBattleFailure");
    REPLY_LOG.EndTime(ETimeLogType_FightFailure, "ReceiveBattleFailure", __LINE__);
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // Two separate statements fix the order, stamina first and seconds second. As two arguments of
    // one call, the pops could run in either order.
    const int nThew = pack.Pop<int>();
    const int nSeconds = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("ReceiveBattleFailure", BadBodyText(pack, false));

    CDynamicData* pData = pPlayer->GetDynamicData();
    // As for a victory, the stage reported is the one stored when the fight began; this body names
    // none.
    CTDLogic::GetInstance()->FubenFailed(AnalyticsAccountId(), AnalyticsDate(), pPlayer->GetPlayerId(),
                                         pData->GetCurFubenId());
    pPlayer->GetThewHelper()->ApplyServerThew(nThew, nSeconds);
    pPlayer->FubenFailure();
    // The answer statistics belong to one fight, so they are reset after a failure as well as
    // after a victory.
    if (Logic() != nullptr && Logic()->GetAnswerStatistical() != nullptr)
        Logic()->GetAnswerStatistical()->ResetParam();
    CHandleBase::DebugLog("FubenFailure");
    return true;
}

bool CBattleHandle::ReceiveGetFubenStarReward(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                              void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_STAR_REWARD, pBody, uLength))
        return false;
    REPLY_LOG.EndTime(ETimeLogType_FubenStarReward, "ReceiveGetFubenStarReward", __LINE__);
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return false;

    _SDynamicNetPackage pack(pBody, uLength);
    bool bLying = false;
    const int nChapter = pack.Pop<int>();
    std::vector<int> vTiers;
    int nCount = 0;
    // When the count is refused, vTiers stays empty and the check after the rewards rejects the
    // whole reply.
    if (PopCount(pack, 4, nCount, bLying))
    {
        vTiers.resize(nCount);
        for (int& nTier : vTiers)
            pack >> nTier;
    }
    std::vector<SStarReward> vRewards;
    // After a failed tier list the count is taken as 0, which skips the loop and leaves the
    // refusal to the common check below.
    const int nRewards = pack.IsOk() && !bLying ? pack.Pop<int>() : 0;
    // Rewards are read while the body still holds data: a count above what follows is fine.
    for (int i = 0; i < nRewards && pack.IsOk() && pack.GetRemain() > 0; ++i)
    {
        SStarReward reward;
        pack >> reward.nKind;
        if (reward.nKind == STAR_REWARD_GOLD)
            pack >> reward.uGold;
        else if (reward.nKind == STAR_REWARD_RUNE)
            pack >> reward.nFirst;
        else if (reward.nKind == STAR_REWARD_CARD || reward.nKind == STAR_REWARD_ITEM)
            pack >> reward.nFirst >> reward.nSecond;
        vRewards.push_back(reward);
    }
    if (!pack.IsOk() || bLying)
        return REPLY_LOG.Refuse("ReceiveGetFubenStarReward", BadBodyText(pack, bLying));

    CDynamicData* pData = pPlayer->GetDynamicData();
    // Gold and rune rewards carry the new total, so the amount to show is the difference from
    // these values, which must be saved before any reward is applied.
    const uint64_t uGoldBefore = pData->GetGold();
    const int nRuneBefore = pData->GetRune();
    for (int nTier : vTiers)
        pPlayer->GetFubenMgr()->SetFubenStarReward(nChapter, nTier, 1);
    // Flat triples of kind, id and amount for the confirm panel. The id stays 0 for gold and rune.
    std::vector<int> vShown;
    for (const SStarReward& reward : vRewards)
    {
        int nId = 0;
        int nAmount = 0;
        switch (reward.nKind)
        {
            case STAR_REWARD_GOLD:
                pData->SetGold(reward.uGold);
                // With 1000 gold before and a total of 1500 in the reward, the panel shows 500.
                nAmount = ClampedDifference(reward.uGold, uGoldBefore);
                break;
            case STAR_REWARD_RUNE:
                pData->SetSlot(CDynamicData::SLOT_RUNE, reward.nFirst);
                // Computed in long long and then clamped: 8 runes before and a total of 20 show
                // 12.
                nAmount = ClampToInt(static_cast<long long>(reward.nFirst) - nRuneBefore);
                break;
            case STAR_REWARD_CARD:
                nId = reward.nFirst;
                nAmount = 1;
                // A card missing from the table is not added and not presented, because AddCard
                // and the card panel both depend on a known id.
                if (FindRecord<CCardParam>(TABLE_CARD, reward.nFirst) != nullptr)
                {
                    const CCardData* pCard = pPlayer->GetCardContainer()->AddCard(
                        reward.nFirst, 1, reward.nSecond, false, EAddCardSource_Default);
                    ShowPanelDirect(EUIType_CardShowUI);
                    CMsgParam param(reward.nFirst);
                    // True tells the card panel that AddCard gave no card, which is the case when
                    // it was split into items.
                    param.SetBool(pCard == nullptr);
                    PostMsg("Card_Show", param);
                }
                break;
            case STAR_REWARD_ITEM:
                nId = reward.nFirst;
                nAmount = reward.nSecond;
                pPlayer->GetPropsContainer()->AddProps(reward.nFirst, reward.nSecond, EItemSource_Default);
                break;
            default:
                break;
        }
        vShown.push_back(reward.nKind);
        vShown.push_back(nId);
        vShown.push_back(nAmount);
    }

    // Refreshed once after all rewards, so the main screen shows the final totals. When that
    // screen does not exist there is nothing to update.
    if (CMainUI* pMain = CUIManager::FindScreen<CMainUI>(EUIType_MainUI))
    {
        pMain->SetGold();
        pMain->SetRune();
    }
    if (CFubenBaseListUI* pList = CUIManager::FindScreen<CFubenBaseListUI>(EUIType_FubenBaseListUI))
        pList->RefreshStarRewardPanel(nChapter);
    // The panel has to be shown before it is looked up, since the lookup can only find a screen
    // that exists.
    ShowPanelDirect(EUIType_RewardConfirmUI);
    if (CRewardConfirmUI* pReward = CUIManager::FindScreen<CRewardConfirmUI>(EUIType_RewardConfirmUI))
        pReward->SetFubenStarRewardParam(vShown);
    return true;
}

bool CBattleHandle::ReceiveUpdateGold(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                      void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_UPDATE_GOLD, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const uint64_t uGold = pack.Pop<uint64_t>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("ReceiveUpdateGold", BadBodyText(pack, false));
    // The body holds the new total, not a change, so the stored gold is replaced and the same
    // reply arriving twice does no harm.
    CPlayer::m_pInstance->GetDynamicData()->SetGold(uGold);
    return true;
}

bool CBattleHandle::ReceiveUpdateRune(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                      void* pBody, unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_UPDATE_RUNE, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nRune = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("ReceiveUpdateRune", BadBodyText(pack, false));
    // Also a new total that replaces the old one, unlike the price that Relive subtracts.
    CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_RUNE, nRune);
    return true;
}

bool CBattleHandle::MopUpVictory(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                 unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_MOP_UP, pBody, uLength))
        return false;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return false;

    _SDynamicNetPackage pack(pBody, uLength);
    SMopUpBody body;
    bool bLying = false;
    pack >> body.nStage >> body.nMopNum;
    pack >> body.nLevel >> body.nExp >> body.nThew >> body.uGold >> body.nThewSeconds >> body.nEnterNum;
    // Only the first five sweeps' drops are in the body.
    for (int j = 0; j < body.nMopNum && j < CMopUpUIHelper::MAX_MOP_NUM && pack.IsOk() && !bLying; ++j)
        body.vSweeps.push_back(PopDrops(pack, bLying));
    if (!pack.IsOk() || bLying)
        return REPLY_LOG.Refuse("MopUpVictory", BadBodyText(pack, bLying));
    // Both are needed further down, the progress for its entry count and the record for its fixed
    // drops. They are fetched before any change so that an unknown stage grants nothing.
    FubenBaseData* pProgress = pPlayer->GetFubenMgr()->GetFubenBaseDataById(body.nStage);
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, body.nStage);
    if (pProgress == nullptr || pStage == nullptr)
        return REPLY_LOG.Refuse("MopUpVictory", "stage " + std::to_string(body.nStage) + " has no progress");

    CDynamicData* pData = pPlayer->GetDynamicData();
    CMopUpUIHelper* pMopUp = Logic() != nullptr ? Logic()->GetMopUpUIHelper() : nullptr;
    // Stamina and level are saved before the server's values replace them; the success screen and
    // the level-up message below need the old ones.
    const int nThewBefore = pData->GetCurThew();
    const int nLevelBefore = pData->GetCurLevel();
    // The helper only feeds the result screen. Its cache is emptied before the loop fills it
    // again, and without a helper the player still receives all drops.
    if (pMopUp != nullptr)
    {
        pMopUp->ClearMopDropCache();
        pMopUp->SetMopNum(body.nMopNum);
    }
    pData->SetCurLevel(body.nLevel);
    pData->SetSlot(CDynamicData::SLOT_EXP, body.nExp);
    pData->SetGold(body.uGold);
    pPlayer->GetThewHelper()->ApplyServerThew(body.nThew, body.nThewSeconds);
    pProgress->nEnterNum = body.nEnterNum;

    // Dropped cards are numbered over all sweeps, in drop order.
    int nCardNumber = 0;
    for (size_t j = 0; j < body.vSweeps.size(); ++j)
    {
        for (const DropParam& drop : body.vSweeps[j])
        {
            if (drop.nType == DropParam::DROP_CARD)
            {
                bool bKnown = false;
                const CCardData* pCard = AddDropCard(pPlayer, drop.nId, bKnown);
                if (bKnown && pMopUp != nullptr)
                    pMopUp->AddCardGetState(nCardNumber, pCard != nullptr);
                // Counts unknown cards too, because their drops also go into the cache below. In a
                // sweep that drops an unknown card and then a known one, the known card is number
                // 1, not 0.
                ++nCardNumber;
            }
            else
            {
                pPlayer->GetPropsContainer()->AddProps(drop.nId, 1, EItemSource_Default);
            }
            if (pMopUp != nullptr)
                pMopUp->AddMopDropItemCache(static_cast<int>(j), drop);
        }
        if (pMopUp != nullptr)
            pMopUp->SetMopDropOtherCache(static_cast<int>(j), body.nStage);
    }
    // The fixed sweep drops come once per sweep: the count times the sweeps, held at the int
    // range so that no product wraps into the bag.
    const std::vector<int>& vSweepDrops = pStage->GetSweepDrops();
    // The list holds pairs of item id and count; the i + 1 test leaves out a last id that has no
    // count.
    for (size_t i = 0; i + 1 < vSweepDrops.size(); i += 2)
    {
        // A count of 3 over 10 sweeps gives 30, also when drop lists were read for only five of
        // the sweeps.
        const int nCount = ClampToInt(static_cast<long long>(vSweepDrops[i + 1]) * body.nMopNum);
        if (nCount > 0)
            pPlayer->GetPropsContainer()->AddProps(vSweepDrops[i], nCount, EItemSource_Default);
    }

    CFubenBaseListUI* pList = CUIManager::FindScreen<CFubenBaseListUI>(EUIType_FubenBaseListUI);
    // By this point the drops and new values have been applied; without the stage list only the
    // screens and messages below are skipped. A false result here therefore does not mean that the
    // body was refused.
    if (pList == nullptr)
        return false;
    pList->ResetFubenBaseEnterNum();
    HidePanelDirect(EUIType_MopUpUI);
    ShowPanelDirect(EUIType_MopUpSucceedUI);
    if (pMopUp != nullptr)
    {
        // The old stamina and level are handed over before ShowSucceedUI, so that the screen can
        // set them against the new ones.
        pMopUp->SetLastParam(nThewBefore, nLevelBefore);
        pMopUp->ShowSucceedUI();
    }
    PostMsg("Main_UpdateMop");
    if (pData->GetCurLevel() > nLevelBefore)
        PostMsg("Player_Levelup");
    return true;
}

bool CBattleHandle::Relive(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                           unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_RELIVE, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nPaid = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("Relive", BadBodyText(pack, false));

    CPlayer* pPlayer = CPlayer::m_pInstance;
    CDynamicData* pData = pPlayer->GetDynamicData();
    // The body carries the price paid, not a new total. The subtraction runs in long long and
    // stops at 0: 30 runes less a price of 50 leave 0.
    const long long nRune = static_cast<long long>(pData->GetRune()) - nPaid;
    pData->SetSlot(CDynamicData::SLOT_RUNE, nRune < 0 ? 0 : ClampToInt(nRune));
    // Adds to the count that ReceiveBattleParam sets to 0 for a new fight.
    pData->AddSlot(CDynamicData::SLOT_RELIVE_COUNT, 1);

    CStandUI* pStand = CUIManager::FindScreen<CStandUI>(EUIType_StandUI);
    // The price and the count are already booked, so without the stand screen the reply is still
    // handled and only the revive in the fight is left out.
    if (pStand == nullptr)
        return true;
    pStand->OpenStandUI();
    CGameLogicMgr* pLogic = Logic();
    if (pLogic != nullptr && pLogic->GetMsgYesNoHelper() != nullptr)
        pLogic->GetMsgYesNoHelper()->CloseMsgYesNoUI();
    if (pLogic != nullptr && pLogic->GetBattleMgr() != nullptr)
        pLogic->GetBattleMgr()->ReliveAllHeroCard();
    // The fight reads the anger of its own cards, so that is where the revive fills it.
    CBattleHelper* pBattle = pPlayer->GetBattleHelper();
    // Covers the hero slots only, and slots without a card are passed over.
    for (int nSlot = CBattleHelper::MIN_SLOT; nSlot <= CBattleHelper::MAX_HERO_SLOT; ++nSlot)
    {
        if (CCardData* pCard = pBattle->GetCardData(nSlot))
            pCard->AngerNumsMax();
    }
    // Runs after the loop, so the effect is shown for anger that is already full.
    if (pLogic != nullptr && pLogic->GetCardAngerEffMgr() != nullptr)
        pLogic->GetCardAngerEffMgr()->ShowCardAngerEffect();
    return true;
}

bool CBattleHandle::UseATItem(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                              unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_USE_AT_ITEM, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nItemId = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("UseATItem", BadBodyText(pack, false));
    // Only a tool that worked is charged.
    const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, nItemId);
    // The order of the test matters: the tool is tried only for a known item, and the item leaves
    // the bag only after the tool reported success. An item that did nothing stays, and the reply
    // still counts as handled.
    if (pItem != nullptr && ApplyAnswerTool(pItem->GetAnswerToolKind()))
        CPlayer::m_pInstance->GetPropsContainer()->DeleteProps(nItemId, 1);
    return true;
}

bool CBattleHandle::DiamondAT(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                              unsigned short uLength)
{
    if (!CHandleBase::IsReplyBody(uId, REPLY_DIAMOND_AT, pBody, uLength) || CPlayer::m_pInstance == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // The reply names the kind of tool directly, as no item from the bag is involved.
    const int nKind = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.Refuse("DiamondAT", BadBodyText(pack, false));
    // Only a tool that worked is charged; its price is taken even when it leaves the rune below 0.
    if (!ApplyAnswerTool(nKind))
        return true;
    CDynamicData* pData = CPlayer::m_pInstance->GetDynamicData();
    // The prices are constants of this client, not values from the reply: showing the right answer
    // with 12 runes leaves 2.
    if (nKind == EATConsItemType_ShowRight)
        pData->AddSlot(CDynamicData::SLOT_RUNE, -RUNE_SHOW_RIGHT);
    else if (nKind == EATConsItemType_RemoveTwoWrong)
        pData->AddSlot(CDynamicData::SLOT_RUNE, -RUNE_REMOVE_TWO_WRONG);
    return true;
}
