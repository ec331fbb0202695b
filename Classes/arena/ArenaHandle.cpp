/*
 * Handles the server's replies for the arena race and the final tournament. RegistAllSysTemHandle
 * binds reply numbers to handlers; a handler ends the request's timing, checks number and body,
 * and passes the contents on to the player's helpers, the battle cache and the screens. Values
 * parsed here go into locals first, so a body found too short is refused before game state
 * changes. Race wins and losses share ReceiveRaceResult, and the two tournament endings share
 * PopFinalEnd. Counts from the wire pass through PopCount before a list is sized by them.
 */
#include "arena/ArenaHandle.h"

#include <cstdint>
#include <string>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "Support/Utility.h"
#include "UI/arena/ArenaBattleCardUI.h"
#include "UI/arena/ArenaLeagueRankBattleQueueUI.h"
#include "UI/arena/ArenaLeagueRankUI.h"
#include "UI/arena/FinalUI.h"
#include "UI/framework/UIManager.h"
#include "arena/ArenaHelper.h"
#include "arena/FinalMgr.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/ClientBattleCache.h"
#include "core/ReplyLog.h"
#include "core/TDLogic.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"
#include "quiz/AnswerStatistical.h"
#include "social/FriendHelper.h"
#include "tables/ArenaData.h"
#include "tables/CardParam.h"
#include "tables/FinalData.h"
#include "tables/FubenBase.h"

namespace
{
const unsigned short REPLY_ENTER_ARENA_SCENE = 30177;
const unsigned short REPLY_ARENA_BATTLE_CARD = 30178;
const unsigned short REPLY_ARENA_BATTLE_START = 30179;
const unsigned short REPLY_ARENA_VICTORY = 30180;
const unsigned short REPLY_FINAL_INIT = 30181;
const unsigned short REPLY_FINAL_TOP_DETAIL = 30182;
const unsigned short REPLY_FINAL_START = 30183;
const unsigned short REPLY_FINAL_VICTORY = 30184;
const unsigned short REPLY_FINAL_CONTINUE = 30185;
const unsigned short REPLY_FINAL_FAIL = 30186;
const unsigned short REPLY_ARENA_FAIL = 30187;
const unsigned short REPLY_ARENA_RANK_DATA = 30188;
const unsigned short REPLY_ARENA_RANK_QUEUE = 30189;

// The nine opponents fill slots 0 to 8; the player's own entry is made separately at
// CArenaPlayer::PLAYER_INDEX.
const int OTHER_COUNT = 9;
const int CARD_COUNT = CArenaPlayer::CARD_COUNT;
// Bytes of the least entries: a card or a round record (three i32), a drop, a round of
// monsters or a monster (two i32), a ranking row and a promotion row with empty names.
const unsigned CARD_BYTES = 12;
const unsigned RECORD_BYTES = 12;
const unsigned PAIR_BYTES = 8;
const unsigned TRIPLE_BYTES = 12;
// 18 bytes: rank 4, player id 8, points 4 and the 2 that an empty name still takes. A promotion
// row also comes to 18, with id, rank and points in that order.
const unsigned RANK_ROW_BYTES = 4 + 8 + 4 + 2;
const unsigned PROMOTE_ROW_BYTES = 8 + 4 + 4 + 2;
// Fixed fields of the tournament end replies.
const unsigned short FINAL_END_BYTES = 12;
const unsigned short NAME_BYTES = 1024;
const unsigned short PROMOTE_NAME_BYTES = 128;

const SReplyLog REPLY_LOG = {"CArenaHandle", "jni/../../Classes/ArenaHandle"};

std::string CountText(const _SDynamicNetPackage& pack, int nCount)
{
    return "count " + std::to_string(nCount) + " exceeds the " + std::to_string(pack.GetLength()) +
           "-byte body";
}

// A count of entries that the bytes left can hold at nBytes each (times nTimes); a negative
// count is none.
bool PopCount(_SDynamicNetPackage& pack, unsigned nBytes, int& nCount, unsigned nTimes = 1)
{
    nCount = pack.Pop<int>();
    if (!pack.IsOk())
        return false;
    // A negative count becomes 0, so it cannot turn into a huge size in resize.
    if (nCount < 0)
        nCount = 0;
    // The product is formed in 64 bits, so a large count cannot wrap round and pass. With 5
    // records of 12 bytes for 9 participants, 540 bytes must remain; with 539 the result is false
    // though the package itself is still in order, which is how callers tell the two failures
    // apart.
    return static_cast<unsigned long long>(nCount) * nBytes * nTimes <= pack.GetRemain();
}

CBattleMgr* BattleMgr()
{
    return Logic() != nullptr ? Logic()->GetBattleMgr() : nullptr;
}

// Also used for a round record, whose three integers then stand in nCardId, nLevel and nStar as
// answers, time and right answers.
struct SCard
{
    int nCardId = 0;
    int nLevel = 0;
    int nStar = 0;
};

struct SParticipant
{
    std::string strName;
    int nLevel = 0;
    SCard cards[CARD_COUNT];
    std::vector<SCard> vRecords; // answers, time, right answers per round
};

struct SPromoteRow
{
    uint64_t uPlayerId = 0;
    int nRank = 0;
    int nPoints = 0;
    std::string strName;
};

// The race result of 30180 and 30187.
struct SRaceResult
{
    // The values are held here until the whole body is read; ReceiveRaceResult copies them to the
    // player only after that.
    int nOldArena = 0, nNewArena = 0, nTopArena = 0, nTopRank = 0, nOldRank = 0, nNewRank = 0;
    int nEntries = 0, nPointChange = 0, nPlace = 0, nPoints = 0;
    int nRune = 0, nThew = 0, nExp = 0, nThewSeconds = 0, nCoupon = 0, nLevel = 0, nReward = 0;
    uint64_t uGold = 0;
    int nStage = 0, nStars = 0, nRankRise = 0;
    std::vector<DropParam> vDrops;
    // Up to two items granted besides vDrops; an id of 0 or less means none.
    int nItem[2] = {};
    unsigned int uFriendPoint = 0, uFriendPointGot = 0;
    // Both lists are flat, three integers to an entry: entry i starts at index 3 * i.
    std::vector<int> vCards;  // card id, exp, level
    std::vector<int> vOthers; // kind, id, amount
    bool bPromote = false;
    unsigned char byExtraRow = 0;
    std::vector<SPromoteRow> vPromote;
};

// Reads a race result; false with the reason for a body that cannot be read whole.
bool PopRaceResult(_SDynamicNetPackage& pack, bool bWon, SRaceResult& r, std::string& strWhy)
{
    // The chain follows the order of the fields in the body, so moving a name here shifts what the
    // later ones receive.
    pack >> r.nOldArena >> r.nNewArena >> r.nTopArena >> r.nTopRank >> r.nOldRank >> r.nNewRank >> r.nEntries;
    pack >> r.nPointChange >> r.nPlace >> r.nPoints;
    pack >> r.nRune >> r.nThew >> r.uGold >> r.nExp >> r.nThewSeconds >> r.nCoupon >> r.nLevel >> r.nReward;
    // A won race carries three more integers at this point. Reading them from a lost race's body
    // would take the drop count for a stage and misplace the rest.
    if (bWon)
        pack >> r.nStage >> r.nStars >> r.nRankRise;
    int nCount = 0;
    if (!PopCount(pack, PAIR_BYTES, nCount))
    {
        // PopCount fails in two ways: the count itself was missing, or it was read but promises
        // more entries than the bytes left can hold. IsOk tells which text fits.
        strWhy = pack.IsOk() ? CountText(pack, nCount) : CHandleBase::ShortBodyText(pack);
        return false;
    }
    r.vDrops.resize(nCount);
    for (DropParam& drop : r.vDrops)
        pack >> drop.nType >> drop.nId;
    pack >> r.nItem[0] >> r.nItem[1] >> r.uFriendPoint >> r.uFriendPointGot;
    for (std::vector<int>* pList : {&r.vCards, &r.vOthers})
    {
        if (!PopCount(pack, TRIPLE_BYTES, nCount))
        {
            strWhy = pack.IsOk() ? CountText(pack, nCount) : CHandleBase::ShortBodyText(pack);
            return false;
        }
        // Two entries make a list of six integers. PopCount has already checked that 12 bytes
        // remain for each entry.
        pList->resize(static_cast<size_t>(nCount) * 3);
        for (int& nValue : *pList)
            pack >> nValue;
    }
    // The reads above are not checked one by one; a failure among them shows in IsOk here.
    if (!pack.IsOk())
    {
        strWhy = CHandleBase::ShortBodyText(pack);
        return false;
    }
    // A body that ends here has no promotion part and is complete; bPromote stays false.
    if (pack.GetRemain() == 0)
        return true;
    // The promotion rows are read while whole rows remain, up to their count.
    r.bPromote = true;
    pack >> r.byExtraRow;
    const int nRows = pack.Pop<int>();
    if (!pack.IsOk())
    {
        strWhy = CHandleBase::ShortBodyText(pack);
        return false;
    }
    // The row count is only an upper limit. If it says 10 and 40 bytes remain, two rows with empty
    // names take 36 of them, and the 4 left over are fewer than the 18 a row needs, which ends the
    // loop. A negative count reads nothing.
    for (int i = 0; i < nRows && pack.GetRemain() >= PROMOTE_ROW_BYTES; ++i)
    {
        SPromoteRow row;
        pack >> row.uPlayerId >> row.nRank >> row.nPoints;
        row.strName = CHandleBase::PopText(pack, PROMOTE_NAME_BYTES - 1);
        // A row cut off inside its name is dropped, but the rows before it and the race result
        // still count.
        if (!pack.IsOk())
            break;
        r.vPromote.push_back(row);
    }
    return true;
}

// Applies a race result for both outcomes. Nothing of the player is changed until PopRaceResult
// has accepted the body; afterwards rewards, cards and arena values are written, FinishArena gets
// the values from before, and the promotion rows come last.
bool ReceiveRaceResult(const char* szFunction, bool bWon, void* pBody, unsigned short uLength)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    SRaceResult r;
    std::string strWhy;
    if (!PopRaceResult(pack, bWon, r, strWhy))
        return REPLY_LOG.Refuse(szFunction, strWhy);

    CDynamicData* pData = pPlayer->GetDynamicData();
    CArenaHelper* pArena = pPlayer->GetArenaHelper();
    CClientBattleCache* pCache = pPlayer->GetClientBattleCache();
    // Level, stamina and coupons are taken before the new values overwrite them, since the steps
    // below need the old value or the change.
    const int nPrevLevel = pData->GetCurLevel();
    const int nPrevThew = pData->GetCurThew();
    const int nPrevCoupon = pData->GetSlot(CDynamicData::SLOT_COUPON);

    pArena->m_nOldArenaId = r.nOldArena;
    pArena->m_nNewArenaId = r.nNewArena;
    pArena->m_nTopArenaId = r.nTopArena;
    pArena->m_nTopRank = r.nTopRank;
    pArena->m_nOldRank = r.nOldRank;
    pArena->m_nNewRank = r.nNewRank;
    pData->SetSlot(CDynamicData::SLOT_ARENA_ENTRIES, r.nEntries);
    pArena->m_nPointChange = r.nPointChange;
    pArena->m_nRacePlace = r.nPlace;
    pArena->m_nArenaPoint = r.nPoints;
    pData->SetSlot(CDynamicData::SLOT_RUNE, r.nRune);
    pData->SetGold(r.uGold);
    pData->SetSlot(CDynamicData::SLOT_EXP, r.nExp);
    pPlayer->GetThewHelper()->ApplyServerThew(r.nThew, r.nThewSeconds);
    pData->SetSlot(CDynamicData::SLOT_COUPON, r.nCoupon);
    // With 100 coupons before and 130 in the reply the change is 30. The subtraction runs in long
    // long so that extreme values cannot overflow before clamping.
    pArena->m_nCouponChange = ClampToInt(static_cast<long long>(r.nCoupon) - nPrevCoupon);
    pData->SetCurLevel(r.nLevel);
    pArena->m_nReward = r.nReward;
    if (bWon)
    {
        pPlayer->GetFubenMgr()->SetFubenBaseStar(r.nStage, r.nStars);
        pArena->m_nRankRise = r.nRankRise;
    }

    // vWon refers to the cache's own list; clearing it leaves just this race's gains there.
    std::vector<DropParam>& vWon = pCache->GetDropWon();
    vWon.clear();
    for (const DropParam& drop : r.vDrops)
    {
        // The reply gives only type and id, one piece per entry. A card missing from the table, or
        // a type other than card and item, is neither granted nor listed in vWon.
        if (drop.nType == DropParam::DROP_CARD)
        {
            const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, drop.nId);
            if (pCard == nullptr)
                continue;
            pPlayer->GetCardContainer()->AddCard(drop.nId, 1, pCard->GetFirstStar(), false,
                                                 EAddCardSource_Default);
        }
        else if (drop.nType == DropParam::DROP_ITEM)
        {
            pPlayer->GetPropsContainer()->AddProps(drop.nId, 1, EItemSource_Default);
        }
        else
        {
            continue;
        }
        vWon.push_back(drop);
    }
    for (int nItem : r.nItem)
    {
        if (nItem <= 0)
            continue;
        // These items join vWon as ordinary drops of the item type, so they are listed with the
        // rest.
        pPlayer->GetPropsContainer()->AddProps(nItem, 1, EItemSource_Default);
        DropParam drop;
        drop.nType = DropParam::DROP_ITEM;
        drop.nId = nItem;
        vWon.push_back(drop);
    }
    pData->SetSlot(CDynamicData::SLOT_FRIEND_POINT, static_cast<int>(r.uFriendPoint));
    if (CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr)
        pFriends->SetGetFriendPoint(r.uFriendPointGot);

    std::vector<int> vCardResults;
    for (size_t i = 0; i + 2 < r.vCards.size(); i += 3)
    {
        // A card that is not found is skipped and gets no entry in vCardResults.
        CCardData* pCard = pPlayer->GetCardContainer()->GetCardDataByItemID(r.vCards[i]);
        if (pCard == nullptr)
            continue;
        // The old experience and level go into vCardResults and must be read before SetExp and
        // SetLevel.
        const int nOldExp = pCard->GetExp();
        const int nOldLevel = pCard->GetLevel();
        pCard->SetExp(r.vCards[i + 1]);
        pCard->SetLevel(r.vCards[i + 2]);
        pCard->RefreshProperty();
        // The level-up is logged only for a rise. A card going from level 9 to 10 is reported with
        // 10; one that stays at 10 is not.
        if (pCard->GetLevel() > nOldLevel)
            CTDLogic::GetInstance()->HeroLevelUp(AnalyticsAccountId(), AnalyticsDate(),
                                                 pPlayer->GetPlayerId(), r.vCards[i], pCard->GetLevel());
        // Three integers per card: id, old experience, old level.
        vCardResults.insert(vCardResults.end(), {r.vCards[i], nOldExp, nOldLevel});
    }
    // The old promotion rows go even when this reply has none, so rows from an earlier race cannot
    // remain.
    pArena->ResetPromoteRankData();

    // The result screen shows the stamina before the race.
    int nThewShown = nPrevThew;
    // Takes the stage's stamina cost off the value held before the reply: 50 with a cost of 6
    // gives 44. If the arena or stage row is missing, the 50 stays.
    if (const CArenaData* pRow = FindRecord<CArenaData>(TABLE_ARENA, r.nOldArena))
    {
        if (const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pRow->GetStageId()))
            nThewShown = ClampToInt(static_cast<long long>(nPrevThew) - pStage->GetThew());
    }
    pPlayer->FinishArena(nPrevLevel, nThewShown, vCardResults, r.vOthers);
    if (Logic() != nullptr && Logic()->GetAnswerStatistical() != nullptr)
        Logic()->GetAnswerStatistical()->ResetParam();
    if (r.bPromote)
    {
        pArena->m_bExtraRow = r.byExtraRow;
        for (const SPromoteRow& row : r.vPromote)
            pArena->SetPromoteRankData(row.uPlayerId, row.nRank, row.strName, row.nPoints);
    }
    CHandleBase::DebugLog(szFunction);
    return true;
}

// The entries and gold of the tournament end replies, at offsets 0 and 4.
bool PopFinalEnd(const char* szFunction, void* pBody, unsigned short uLength, int& nEntries, uint64_t& uGold)
{
    // Twelve bytes are the 4 of the entries and the 8 of the gold. A longer body is accepted and
    // its further bytes are not read.
    if (uLength < FINAL_END_BYTES)
        return REPLY_LOG.Refuse(szFunction, "the " + std::to_string(uLength) + "-byte body ends early");
    _SDynamicNetPackage pack(pBody, uLength);
    pack >> nEntries >> uGold;
    return pack.IsOk() || REPLY_LOG.RefuseShort(szFunction, pack);
}
} // namespace

// A number registered here must match the one its handler passes to IsReplyBody, which is why both
// use the same constant. A new reply needs the constant, the handler and a line here.
void CArenaHandle::RegistAllSysTemHandle()
{
    RegistHandle(REPLY_ENTER_ARENA_SCENE, &CArenaHandle::ReceiveEnterArenaScene);
    RegistHandle(REPLY_ARENA_BATTLE_CARD, &CArenaHandle::ReceiveGetArenaBattleCard);
    RegistHandle(REPLY_ARENA_BATTLE_START, &CArenaHandle::ReceiveArenaBattleStart);
    RegistHandle(REPLY_ARENA_VICTORY, &CArenaHandle::ReceiveArenaVictory);
    RegistHandle(REPLY_FINAL_INIT, &CArenaHandle::ReceiveFinalInit);
    RegistHandle(REPLY_FINAL_TOP_DETAIL, &CArenaHandle::ReceiveFinalTopDetailInit);
    RegistHandle(REPLY_FINAL_START, &CArenaHandle::ReceiveFinalStart);
    RegistHandle(REPLY_FINAL_VICTORY, &CArenaHandle::ReceiveFinalVictory);
    RegistHandle(REPLY_FINAL_CONTINUE, &CArenaHandle::ReceiveFinalContinue);
    RegistHandle(REPLY_FINAL_FAIL, &CArenaHandle::ReceiveFinalFail);
    RegistHandle(REPLY_ARENA_FAIL, &CArenaHandle::ReceiveArenaFail);
    RegistHandle(REPLY_ARENA_RANK_DATA, &CArenaHandle::ReceiveGetArenaRankData);
    RegistHandle(REPLY_ARENA_RANK_QUEUE, &CArenaHandle::ReceiveGetArenaRankBattleQueue);
}

bool CArenaHandle::ReceiveEnterArenaScene(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                          void* pBody, unsigned short uLength)
{
    // The timing ends before the checks, so a refused reply still closes the request's
    // measurement. The other handlers do the same.
    REPLY_LOG.EndTime(ETimeLogType_EnterArenaScene, "ReceiveEnterArenaScene", __LINE__);
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_ENTER_ARENA_SCENE, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nArenaId = pack.Pop<int>();
    int nRecords = 0;
    // Every participant carries R records: the nine of them must fit besides their cards.
    if (!PopCount(pack, RECORD_BYTES, nRecords, OTHER_COUNT))
        return REPLY_LOG.Refuse("ReceiveEnterArenaScene",
                                pack.IsOk() ? CountText(pack, nRecords) : CHandleBase::ShortBodyText(pack));
    // The nine opponents are read completely before CArenaHelper is changed; a body ending in the
    // seventh leaves the present race as it was.
    std::vector<SParticipant> vOthers(OTHER_COUNT);
    for (SParticipant& other : vOthers)
    {
        other.strName = CHandleBase::PopText(pack, NAME_BYTES - 1);
        pack >> other.nLevel;
        for (SCard& card : other.cards)
            pack >> card.nCardId >> card.nLevel >> card.nStar;
        other.vRecords.resize(nRecords);
        for (SCard& record : other.vRecords)
            pack >> record.nCardId >> record.nLevel >> record.nStar;
        // Checked once per opponent, which ends the reading at the first incomplete one.
        if (!pack.IsOk())
            return REPLY_LOG.RefuseShort("ReceiveEnterArenaScene", pack);
    }

    CArenaHelper* pArena = pPlayer->GetArenaHelper();
    pArena->ResetRoundData();
    pArena->m_nArenaId = nArenaId;
    for (int nSlot = 0; nSlot < OTHER_COUNT; ++nSlot)
    {
        CArenaPlayer* pOther = pArena->CreateArenaPlayer(nSlot);
        const SParticipant& other = vOthers[nSlot];
        pOther->m_nIndex = nSlot;
        pOther->m_strName = other.strName;
        pOther->m_nLevel = other.nLevel;
        for (int i = 0; i < CARD_COUNT; ++i)
            pOther->SetArenaCard(i, other.cards[i].nCardId, other.cards[i].nLevel, other.cards[i].nStar);
        pOther->m_bCardKnown = true;
        for (int nRound = 0; nRound < nRecords; ++nRound)
        {
            const SCard& record = other.vRecords[nRound];
            pOther->PushArenaAnswer(nRound, record.nCardId, record.nLevel, record.nStar);
        }
    }
    // The reply holds only the opponents, so the player's own entry is built from local data.
    CArenaPlayer* pSelf = pArena->CreateArenaPlayer(CArenaPlayer::PLAYER_INDEX);
    pSelf->m_nIndex = CArenaPlayer::PLAYER_INDEX;
    pSelf->m_strName = pPlayer->GetRoleName();
    pSelf->m_nLevel = pPlayer->GetDynamicData()->GetCurLevel();
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        // Battle queue positions count from 1 and arena card positions from 0, so position 1
        // becomes card 0. An empty position sets nothing.
        if (const CCardData* pCard = pPlayer->GetBattleQueue()->GetBattleCardData(i + 1))
            pSelf->SetArenaCard(i, pCard->GetCardItemID(), pCard->GetLevel(), pCard->GetStars());
    }
    pSelf->m_bCardKnown = true;
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_ArenaParticipantUI);
    return true;
}

bool CArenaHandle::ReceiveGetArenaBattleCard(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                             void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_ArenaBattleCard, "ReceiveGetArenaBattleCard", __LINE__);
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_ARENA_BATTLE_CARD, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nIndex = pack.Pop<int>();
    SCard cards[CARD_COUNT];
    for (SCard& card : cards)
        pack >> card.nCardId >> card.nLevel >> card.nStar;
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort("ReceiveGetArenaBattleCard", pack);
    // An index without a participant stores nothing, but the reply still counts as handled, and an
    // existing card screen is shown with that index.
    if (CArenaPlayer* pOther = pPlayer->GetArenaHelper()->GetArenaPlayer(nIndex))
    {
        for (int i = 0; i < CARD_COUNT; ++i)
            pOther->SetArenaCard(i, cards[i].nCardId, cards[i].nLevel, cards[i].nStar);
        pOther->m_bCardKnown = true;
    }
    if (CArenaBattleCardUI* pCards = CUIManager::FindScreen<CArenaBattleCardUI>(EUIType_ArenaBattleCardUI))
    {
        pCards->SetIndex(nIndex);
        ShowPanelDirect(EUIType_ArenaBattleCardUI);
    }
    return true;
}

bool CArenaHandle::ReceiveArenaBattleStart(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_ArenaBattleStart, "ReceiveArenaBattleStart", __LINE__);
    // Only the timing: the fight starts with the battle parameters that follow.
    return IsReplyBody(uId, REPLY_ARENA_BATTLE_START, pBody, uLength);
}

bool CArenaHandle::ReceiveArenaVictory(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                       void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_ArenaVictory, "ReceiveArenaVictory", __LINE__);
    if (!IsReplyBody(uId, REPLY_ARENA_VICTORY, pBody, uLength))
        return false;
    // The true makes PopRaceResult read the stage, stars and rank rise that a lost race's body
    // lacks.
    return ReceiveRaceResult("ReceiveArenaVictory", true, pBody, uLength);
}

bool CArenaHandle::ReceiveArenaFail(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_ArenaFail, "ReceiveArenaFail", __LINE__);
    if (!IsReplyBody(uId, REPLY_ARENA_FAIL, pBody, uLength))
        return false;
    return ReceiveRaceResult("ReceiveArenaFail", false, pBody, uLength);
}

bool CArenaHandle::ReceiveFinalInit(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_FinalInit, "ReceiveFinalInit", __LINE__);
    CHandleBase::DebugLog("ReceiveFinalInit");
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_FINAL_INIT, pBody, uLength) || pPlayer == nullptr ||
        pPlayer->GetFinalMgr() == nullptr)
        return false;
    // The panel is shown before it is looked up, and the body goes to it from the first byte: the
    // parsing is left to SetRankData.
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_FinalUI);
    if (CFinalUI* pFinal = CUIManager::FindScreen<CFinalUI>(EUIType_FinalUI))
    {
        _SDynamicNetPackage pack(pBody, uLength);
        pFinal->SetRankData(pack);
    }
    return true;
}

bool CArenaHandle::ReceiveFinalTopDetailInit(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                             void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_FinalTopDetailInit, "ReceiveFinalTopDetailInit", __LINE__);
    if (!IsReplyBody(uId, REPLY_FINAL_TOP_DETAIL, pBody, uLength) || ThePlayer() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    // The leading integer is read past and not used; RefreshFinalRankList goes on from the
    // position behind it.
    pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort("ReceiveFinalTopDetailInit", pack);
    if (CFinalUI* pFinal = CUIManager::FindScreen<CFinalUI>(EUIType_FinalUI))
        pFinal->RefreshFinalRankList(pack);
    return true;
}

bool CArenaHandle::ReceiveFinalStart(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                     void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_FinalStart, "ReceiveFinalStart", __LINE__);
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_FINAL_START, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nEntries = pack.Pop<int>();
    const int nContinues = pack.Pop<int>();
    const int nFinalId = pack.Pop<int>();
    const int nRoundCount = pack.Pop<int>();
    int nRounds = 0;
    // A round takes at least 8 bytes, its number and its monster count, and that is what can be
    // demanded at this point. The monsters themselves are covered by the count inside the loop.
    if (!PopCount(pack, PAIR_BYTES, nRounds))
        return REPLY_LOG.Refuse("ReceiveFinalStart",
                                pack.IsOk() ? CountText(pack, nRounds) : CHandleBase::ShortBodyText(pack));
    std::vector<std::pair<int, std::vector<MobParam>>> vRounds;
    for (int i = 0; i < nRounds; ++i)
    {
        const int nRound = pack.Pop<int>();
        int nMobs = 0;
        if (!PopCount(pack, PAIR_BYTES, nMobs))
            return REPLY_LOG.Refuse("ReceiveFinalStart",
                                    pack.IsOk() ? CountText(pack, nMobs) : CHandleBase::ShortBodyText(pack));
        std::vector<MobParam> vMobs(nMobs);
        for (MobParam& mob : vMobs)
            pack >> mob.m_nCardId >> mob.m_nPos;
        vRounds.emplace_back(nRound, std::move(vMobs));
    }
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort("ReceiveFinalStart", pack);

    CDynamicData* pData = pPlayer->GetDynamicData();
    CFinalMgr* pFinal = pPlayer->GetFinalMgr();
    // Clears the box slots as one closed range, SLOT_BOX1_FOLLOWS to SLOT_BOX2_WON inclusive; a
    // slot number placed between them would be cleared as well.
    for (int nSlot = CDynamicData::SLOT_BOX1_FOLLOWS; nSlot <= CDynamicData::SLOT_BOX2_WON; ++nSlot)
        pData->SetSlot(nSlot, 0);
    pData->SetSlot(CDynamicData::SLOT_FINAL_ENTRIES, nEntries);
    pFinal->m_nContinueNum = nContinues;
    CHandleBase::DebugLog("CArenaHandle::ReceiveFinalStart nContinueNum:" + std::to_string(nContinues));
    pFinal->m_nCurHurt = 0;
    pPlayer->GetClientBattleCache()->ResetFubenParam();
    const CFinalData* pRow = FindRecord<CFinalData>(TABLE_FINAL, nFinalId);
    // An unknown tournament or stage id still returns true: entries and continues are stored, but
    // no rounds are added and no fight starts.
    if (pRow == nullptr)
        return true;
    pFinal->m_nFinalId = nFinalId;
    pData->SetSlot(CDynamicData::SLOT_CUR_FUBEN, pRow->GetStageId());
    if (FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pRow->GetStageId()) == nullptr)
        return true;
    pPlayer->GetBattleHelper()->SetRoundCount(nRoundCount);
    // The rounds are added after ResetFubenParam and before FightProcess, which comes last so that
    // rounds, round count and line-up are in place for the fight.
    for (const auto& round : vRounds)
        pPlayer->GetClientBattleCache()->AddIndexParam(round.first, round.second);
    // The reply names no hero: the fight takes the line-up in use, not the cards left in the
    // cache by the fight before.
    pPlayer->GetClientBattleCache()->SetPlayerWithBattleQueue();
    if (CBattleMgr* pBattle = BattleMgr())
        pBattle->FightProcess();
    return true;
}

bool CArenaHandle::ReceiveFinalVictory(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                       void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_FinalVictory, "ReceiveFinalVictory", __LINE__);
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_FINAL_VICTORY, pBody, uLength) || pPlayer == nullptr)
        return false;
    int nEntries = 0;
    uint64_t uGold = 0;
    if (!PopFinalEnd("ReceiveFinalVictory", pBody, uLength, nEntries, uGold))
        return false;
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_FINAL_ENTRIES, nEntries);
    pPlayer->GetDynamicData()->SetGold(uGold);
    // A victory clears the tournament id; a defeat in ReceiveFinalFail leaves it.
    pPlayer->GetFinalMgr()->m_nFinalId = 0;
    if (CBattleMgr* pBattle = BattleMgr())
        pBattle->PlayVictoryEffect();
    return true;
}

bool CArenaHandle::ReceiveFinalContinue(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                        void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_FinalContinue, "ReceiveFinalContinue", __LINE__);
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_FINAL_CONTINUE, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nContinues = pack.Pop<int>();
    // Gold takes 8 bytes in the body, between two 4-byte integers, so the type given to Pop fixes
    // where the next read starts.
    const uint64_t uGold = pack.Pop<unsigned long long>();
    const int nRune = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort("ReceiveFinalContinue", pack);
    // The reply's totals replace the local ones; nothing is counted up or paid here.
    pPlayer->GetFinalMgr()->m_nContinueNum = nContinues;
    CHandleBase::DebugLog("CArenaHandle::ReceiveFinalContinue nContinueNum:" + std::to_string(nContinues));
    pPlayer->GetDynamicData()->SetGold(uGold);
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_RUNE, nRune);
    HidePanelDirect(EUIType_FinalContinueUI);
    if (CBattleMgr* pBattle = BattleMgr())
        pBattle->ReliveAllHeroCard();
    return true;
}

bool CArenaHandle::ReceiveFinalFail(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                                    unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_FinalFail, "ReceiveFinalFail", __LINE__);
    CHandleBase::DebugLog("ReceiveFinalFail");
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_FINAL_FAIL, pBody, uLength) || pPlayer == nullptr)
        return false;
    int nEntries = 0;
    uint64_t uGold = 0;
    if (!PopFinalEnd("ReceiveFinalFail", pBody, uLength, nEntries, uGold))
        return false;
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_FINAL_ENTRIES, nEntries);
    pPlayer->GetDynamicData()->SetGold(uGold);
    if (CBattleMgr* pBattle = BattleMgr())
        pBattle->PlayFailedEffect();
    return true;
}

bool CArenaHandle::ReceiveGetArenaRankData(unsigned short uId, unsigned int, unsigned int, unsigned int,
                                           void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_ArenaRankData, "ReceiveGetArenaRankData", __LINE__);
    CPlayer* pPlayer = ThePlayer();
    if (!IsReplyBody(uId, REPLY_ARENA_RANK_DATA, pBody, uLength) || pPlayer == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    const int nArenaId = pack.Pop<int>();
    const int nRows = pack.Pop<int>();
    const int nPage = pack.Pop<int>();
    const int nPageCount = pack.Pop<int>();
    if (!pack.IsOk())
        return REPLY_LOG.RefuseShort("ReceiveGetArenaRankData", pack);
    // Rows are read while whole ones can remain, however many the count claims.
    std::vector<ArenaRankBaseData> vRows;
    for (int i = 0; i < nRows && pack.GetRemain() >= RANK_ROW_BYTES; ++i)
    {
        ArenaRankBaseData row;
        pack >> row.m_nRank >> row.m_nPlayerId >> row.m_nArenaPoint;
        row.m_strName = CHandleBase::PopText(pack, NAME_BYTES - 1);
        // Here a row cut inside its name refuses the whole reply, so the ranking held before
        // stays; PopRaceResult in contrast keeps the complete promotion rows.
        if (!pack.IsOk())
            return REPLY_LOG.RefuseShort("ReceiveGetArenaRankData", pack);
        vRows.push_back(row);
    }
    CArenaHelper* pArena = pPlayer->GetArenaHelper();
    // The stored ranking is replaced, not extended: it holds the rows of one reply.
    pArena->ClearArenaRankData();
    for (const ArenaRankBaseData& row : vRows)
        pArena->AddArenaRankData(row.m_nPlayerId, row.m_nArenaPoint, row.m_strName, row.m_nRank);
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_ArenaLeagueRankUI);
    if (CArenaLeagueRankUI* pRank = CUIManager::FindScreen<CArenaLeagueRankUI>(EUIType_ArenaLeagueRankUI))
    {
        // The page is limited to the page count: page 5 of 3 becomes 3.
        pRank->SetLeaguePage(nArenaId, nPage < nPageCount ? nPage : nPageCount, nPageCount);
        pRank->ShowLeagueInfo();
    }
    return true;
}

bool CArenaHandle::ReceiveGetArenaRankBattleQueue(unsigned short uId, unsigned int, unsigned int,
                                                  unsigned int, void* pBody, unsigned short uLength)
{
    REPLY_LOG.EndTime(ETimeLogType_ArenaRankBattleQueue, "ReceiveGetArenaRankBattleQueue", __LINE__);
    // The screen manager is checked at the start because CreateGetUI below is called on it
    // directly.
    if (!IsReplyBody(uId, REPLY_ARENA_RANK_QUEUE, pBody, uLength) || Screens() == nullptr)
        return false;
    _SDynamicNetPackage pack(pBody, uLength);
    std::vector<SCard> vCards;
    // Reading stops at CARD_COUNT cards or when fewer than 12 bytes remain, so a card that is read
    // is whole. A body of 30 bytes gives at most two cards and is not refused for the 6 left over.
    while (vCards.size() < static_cast<size_t>(CARD_COUNT) && pack.GetRemain() >= CARD_BYTES)
    {
        SCard card;
        // This reply sends star before level, the reverse of the other card lists here;
        // SetCardParam below takes level first.
        pack >> card.nCardId >> card.nStar >> card.nLevel;
        vCards.push_back(card);
    }
    if (auto* pQueue = dynamic_cast<CArenaLeagueRankBattleQueueUI*>(
            Screens()->CreateGetUI(EUIType_ArenaLeagueRankBattleQueueUI, true)))
    {
        for (size_t i = 0; i < vCards.size(); ++i)
            pQueue->SetCardParam(static_cast<int>(i), vCards[i].nCardId, vCards[i].nLevel, vCards[i].nStar);
    }
    ShowPanelDirect(EUIType_ArenaLeagueRankBattleQueueUI);
    return true;
}
