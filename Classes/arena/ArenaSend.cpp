/*
 * Builds the bodies of requests 208 to 220 and queues them on the network logic. A sender first
 * checks what it needs from the player record, then calls BeginSend, then packs its fields in the
 * order the body is read and hands the package to SendPack. The checks come first because
 * BeginSend already sends the link message and starts the timing, so a refusal after it would
 * leave both without a request. Race results, tournament results and one-byte requests share a
 * helper each, while the remaining senders pack their own short bodies.
 */
#include "arena/ArenaSend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "arena/AnswerParam.h"
#include "arena/ArenaHelper.h"
#include "battle/BattleHelper.h"
#include "battle/BattleSend.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/RequestSend.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"
#include "social/FriendHelper.h"
#include "tables/ArenaData.h"

namespace
{
const unsigned short REQUEST_ENTER_ARENA_SCENE = 208;
const unsigned short REQUEST_ARENA_VICTORY = 209;
const unsigned short REQUEST_ARENA_FAIL = 210;
const unsigned short REQUEST_ARENA_BATTLE_CARD = 211;
const unsigned short REQUEST_ARENA_BATTLE_START = 212;
const unsigned short REQUEST_FINAL_INIT = 213;
const unsigned short REQUEST_FINAL_TOP_DETAIL = 214;
const unsigned short REQUEST_FINAL_START = 215;
const unsigned short REQUEST_FINAL_VICTORY = 216;
const unsigned short REQUEST_FINAL_CONTINUE = 217;
const unsigned short REQUEST_FINAL_FAIL = 218;
const unsigned short REQUEST_ARENA_RANK_DATA = 219;
const unsigned short REQUEST_ARENA_RANK_QUEUE = 220;

const char* const SOURCE_FILE = "jni/../../Classes/ArenaSend";

// The network logic after the link message, or null without the player record or the
// network; the request's timing starts.
CNetLogic* BeginSend(ETimeLogType eType, const char* szFunction, int nLine)
{
    // Null here means that no timing was started, so callers can leave at once without undoing
    // anything.
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet != nullptr)
        CRequestSend::StartTime(eType, SOURCE_FILE, szFunction, nLine);
    return pNet;
}

// A one-byte request: the network logic refuses an empty body.
bool SendFiller(unsigned short uMsgId, ETimeLogType eType, const char* szFunction)
{
    // The line passed on is this one for both callers; the function name is what tells them apart
    // in the timing record.
    CNetLogic* pNet = BeginSend(eType, szFunction, __LINE__);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << static_cast<unsigned char>(0);
    return CRequestSend::SendPack(pNet, uMsgId, pack, false, true);
}

bool SendFinalResult(unsigned short uMsgId, ETimeLogType eType, const char* szFunction, int nHurt)
{
    CNetLogic* pNet = BeginSend(eType, szFunction, __LINE__);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // The damage goes first, ahead of the two blocks that CBattleSend appends itself; victory and
    // failure differ in message number and timing type, not in layout.
    pack << nHurt;
    CBattleSend::PushAnswerStatistics(pack);
    CBattleSend::PushAnswerTools(pack);
    return CRequestSend::SendPack(pNet, uMsgId, pack, true, true);
}

// The number of the saved line-up in use, 0 when it holds no card.
int UsedQueue()
{
    // Without the game logic or its line-up helper the answer is also 0, so callers have a single
    // value to test for "nothing to fight with".
    const CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    if (pQueues == nullptr)
        return 0;
    const int nIndex = pQueues->GetNowBattleQueueIndex();
    // The card count decides, not the index: line-up 3 with five cards gives 3, while line-up 3
    // without cards gives 0 and the fight request is not sent.
    return pQueues->GetBattleQueueSize(nIndex) > 0 ? nIndex : 0;
}

// The race result both outcomes share, the round records (209 only) after the dead monsters.
bool SendRaceResult(unsigned short uMsgId, ETimeLogType eType, const char* szFunction,
                    const CArenaPlayer* pSelf)
{
    // The fight state is tested before BeginSend and before the dead monster list is touched, so a
    // refused result leaves that list as it was.
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || pPlayer->GetBattleHelper() == nullptr)
        return false;
    CNetLogic* pNet = BeginSend(eType, szFunction, __LINE__);
    if (pNet == nullptr)
        return false;
    CBattleHelper* pHelper = pPlayer->GetBattleHelper();
    const CDynamicData* pData = pPlayer->GetDynamicData();
    const CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
    _SDynamicNetPackage pack;
    pack << pHelper->GetRoundIndex();
    // The count precedes the positions, so the reader knows where the list ends; no dead monsters
    // gives a 0 followed directly by the next field.
    pack << pHelper->GetMonsterDiePosSize();
    for (int i = 0; i < pHelper->GetMonsterDiePosSize(); ++i)
        pack << pHelper->GetMonsterDiePos(i);
    // The positions are in the package by now. Clearing earlier would send an empty list, and not
    // clearing would carry them into the next result. A resend therefore has to reuse this
    // package, since a newly built one would lack them.
    pHelper->ClearMonsterDiePos();
    // A null participant is how SendArenaFail asks for the body without round records; not even a
    // count is written then.
    if (pSelf != nullptr)
    {
        const int nRounds = pSelf->GetAnswerRoundCount();
        pack << nRounds;
        for (int nRound = 0; nRound < nRounds; ++nRound)
        {
            // A round without a record still sends three zeros, so the number of triples matches
            // the count written before the loop. With a count of 2 and no record for round 1, the
            // second triple is 0, 0, 0.
            const AnswerParam* pRecord = pSelf->GetAnswerParamByRoundNum(nRound);
            pack << (pRecord != nullptr ? pRecord->m_nAnswerNum : 0)
                 << (pRecord != nullptr ? pRecord->m_nTime : 0)
                 << (pRecord != nullptr ? pRecord->m_nRightNum : 0);
        }
    }
    CBattleSend::PushExamIndex(pack);
    // The cast fixes the field at 64 bits whichever type the conditional yields; no friend helper
    // sends 0.
    pack << static_cast<unsigned long long>(pFriends != nullptr ? pFriends->GetHelpedFightFriend() : 0);
    // The won flag of a box is present just when its "follows" slot is 1, so the body has one, two
    // or none of these fields. The order, box 1 before box 2, has to stay.
    if (pData->GetSlot(CDynamicData::SLOT_BOX1_FOLLOWS) == 1)
        pack << pData->GetSlot(CDynamicData::SLOT_BOX1_WON);
    if (pData->GetSlot(CDynamicData::SLOT_BOX2_FOLLOWS) == 1)
        pack << pData->GetSlot(CDynamicData::SLOT_BOX2_WON);
    CBattleSend::PushAnswerStatistics(pack);
    CBattleSend::PushAnswerTools(pack);
    return CRequestSend::SendPack(pNet, uMsgId, pack, true, true);
}
} // namespace

bool CArenaSend::SendEnterArenaScene(int nArenaId)
{
    CPlayer* pPlayer = ThePlayer();
    // The line-up and fight state are required to exist but not sent; the body holds the arena id
    // alone.
    if (pPlayer == nullptr || pPlayer->GetBattleQueue() == nullptr || pPlayer->GetBattleHelper() == nullptr)
        return false;
    CNetLogic* pNet = BeginSend(ETimeLogType_EnterArenaScene, "SendEnterArenaScene", __LINE__);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nArenaId;
    return CRequestSend::SendPack(pNet, REQUEST_ENTER_ARENA_SCENE, pack, false, true);
}

bool CArenaSend::SendArenaVictory()
{
    CPlayer* pPlayer = ThePlayer();
    const CArenaPlayer* pSelf =
        pPlayer != nullptr ? pPlayer->GetArenaHelper()->GetArenaPlayer(CArenaPlayer::PLAYER_INDEX) : nullptr;
    // Participant 9 is missing until its slot has been created with that index. Stopping here
    // matters, because a null passed on would produce the shorter body of a lost race under number
    // 209.
    if (pSelf == nullptr)
        return false;
    return SendRaceResult(REQUEST_ARENA_VICTORY, ETimeLogType_ArenaVictory, "SendArenaVictory", pSelf);
}

bool CArenaSend::SendArenaFail()
{
    return SendRaceResult(REQUEST_ARENA_FAIL, ETimeLogType_ArenaFail, "SendArenaFail", nullptr);
}

bool CArenaSend::SendGetArenaBattleCard(int nIndex)
{
    // The index is sent as given; its range of 0 to 9 is up to the caller.
    CNetLogic* pNet = BeginSend(ETimeLogType_ArenaBattleCard, "SendGetArenaBattleCard", __LINE__);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nIndex;
    return CRequestSend::SendPack(pNet, REQUEST_ARENA_BATTLE_CARD, pack, false, true);
}

bool CArenaSend::SendArenaBattleStart(int nArenaId)
{
    if (ThePlayer() == nullptr)
        return false;
    // Looked up before the connection is used, so an empty line-up ends the call without a link
    // message.
    const int nQueue = UsedQueue();
    if (nQueue == 0)
        return false;
    CNetLogic* pNet = BeginSend(ETimeLogType_ArenaBattleStart, "SendArenaBattleStart", __LINE__);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // Arena id first, line-up number second: both are plain integers, so a swap would still
    // compile and send.
    pack << nArenaId << nQueue;
    return CRequestSend::SendPack(pNet, REQUEST_ARENA_BATTLE_START, pack, false, true);
}

bool CArenaSend::SendFinalInit()
{
    return SendFiller(REQUEST_FINAL_INIT, ETimeLogType_FinalInit, "SendFinalInit");
}

bool CArenaSend::SendFinalTopDetailInit()
{
    return SendFiller(REQUEST_FINAL_TOP_DETAIL, ETimeLogType_FinalTopDetailInit, "SendFinalTopDetailInit");
}

bool CArenaSend::SendFinalStart()
{
    if (ThePlayer() == nullptr)
        return false;
    const int nQueue = UsedQueue();
    if (nQueue == 0)
        return false;
    CNetLogic* pNet = BeginSend(ETimeLogType_FinalStart, "SendFinalStart", __LINE__);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // Unlike the arena fight there is no id to send, so the line-up number is the whole body.
    pack << nQueue;
    return CRequestSend::SendPack(pNet, REQUEST_FINAL_START, pack, false, true);
}

bool CArenaSend::SendFinalVictory(int nHurt)
{
    return SendFinalResult(REQUEST_FINAL_VICTORY, ETimeLogType_FinalVictory, "SendFinalVictory", nHurt);
}

bool CArenaSend::SendFinalFail(int nHurt)
{
    return SendFinalResult(REQUEST_FINAL_FAIL, ETimeLogType_FinalFail, "SendFinalFail", nHurt);
}

bool CArenaSend::SendFinalContinue(int nPayKind)
{
    CNetLogic* pNet = BeginSend(ETimeLogType_FinalContinue, "SendFinalContinue", __LINE__);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nPayKind;
    return CRequestSend::SendPack(pNet, REQUEST_FINAL_CONTINUE, pack, false, true);
}

bool CArenaSend::SendGetArenaRankData(int nArenaId, int nPage)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return false;
    // Arena 0 is replaced by the arena that the player's points select. When no range holds the
    // points the id stays 0 and goes through the same table check as an id from the caller.
    const int nId = nArenaId == 0 ? pPlayer->GetArenaHelper()->GetEnterArenaId() : nArenaId;
    if (FindRecord<CArenaData>(TABLE_ARENA, nId) == nullptr)
        return false;
    CNetLogic* pNet = BeginSend(ETimeLogType_ArenaRankData, "SendGetArenaRankData", __LINE__);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // The resolved id is sent, not the argument, so the 0 shorthand stays on this side. The page
    // number is not checked here.
    pack << nId << nPage;
    return CRequestSend::SendPack(pNet, REQUEST_ARENA_RANK_DATA, pack, false, true);
}

bool CArenaSend::SendGetArenaRankBattleQueue(uint64_t uPlayerId)
{
    CNetLogic* pNet = BeginSend(ETimeLogType_ArenaRankBattleQueue, "SendGetArenaRankBattleQueue", __LINE__);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << static_cast<unsigned long long>(uPlayerId);
    return CRequestSend::SendPack(pNet, REQUEST_ARENA_RANK_QUEUE, pack, false, true);
}
