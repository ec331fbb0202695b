/*
 * Builds the battle requests and queues them on the network, and maps a stage's kind to the
 * message numbers its fight uses. Each sender takes a connection from BeginRequest, returns false
 * when there is none, writes its values into a package and hands both to SendPack. The values are
 * written bare, so the order of the << calls is the message format and must not be changed on this
 * side alone. Victory and failure share the Push helpers for their common parts.
 */
#include "battle/BattleSend.h"

#include <map>
#include <utility>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/RequestSend.h"
#include "player/BattleQueueHelper.h"
#include "quiz/AnswerStatistical.h"
#include "social/FriendHelper.h"

namespace
{
const unsigned short REQUEST_ENTER_FUBEN = 58;
const unsigned short REQUEST_VICTORY = 59;
const unsigned short REQUEST_FAILURE = 60;
const unsigned short REQUEST_STAR_REWARD = 88;
const unsigned short REQUEST_MOP_UP = 89;
const unsigned short REQUEST_RELIVE = 90;
const unsigned short REQUEST_USE_AT_ITEM = 91;
const unsigned short REQUEST_DIAMOND_AT = 92;

const char* const SOURCE_FILE = "jni/../../Classes/BattleSend";

// The dungeon row must stay first because GetFightMessages falls back to it. Its 58, 59 and 60
// repeat the request constants above, so both places change together. An activity stage reports
// victory and failure under the same number, 229, so the number alone does not tell them apart.
const SFightMessages FIGHT_MESSAGES[] = {
    {EFightKind_Fuben, 58, 0, 30022, 59, 60},      {EFightKind_Activity, 228, 0, 30197, 229, 229},
    {EFightKind_Arena, 208, 212, 30022, 209, 210}, {EFightKind_Final, 215, 0, 30183, 216, 218},
    {EFightKind_Pvp, 249, 258, 30217, 250, 251},   {EFightKind_Crusade, 280, 281, 30240, 282, 283},
};

} // namespace

bool CBattleSend::SendEnterFuBen(int nStage)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CBattleQueueHelper* pQueues = pLogic != nullptr ? pLogic->GetBattleQueueHelper() : nullptr;
    if (pPlayer == nullptr || pQueues == nullptr)
        return false;
    // The line-up is checked before BeginRequest, so an entry refused here never asks for a
    // connection. Only the line-up's number goes into the package, not its cards.
    const int nIndex = pQueues->GetNowBattleQueueIndex();
    if (pQueues->GetBattleQueueSize(nIndex) == 0)
        return false;
    CNetLogic* pNet = CRequestSend::BeginRequest(false);
    if (pNet == nullptr)
        return false;
    // Timing starts only once there is a connection, so a request given up above leaves no started
    // entry.
    CRequestSend::StartTime(ETimeLogType_EnterFuben, SOURCE_FILE, "SendEnterFuBen", __LINE__);
    _SDynamicNetPackage pack;
    pack << nStage << nIndex;
    return CRequestSend::SendPack(pNet, REQUEST_ENTER_FUBEN, pack, false, true);
}

bool CBattleSend::SendBattleVictory()
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CRequestSend::StartTime(ETimeLogType_FightVictory, SOURCE_FILE, "SendBattleVictory", __LINE__);
    const CDynamicData* pData = pPlayer->GetDynamicData();
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    const CFriendHelper* pFriends = pLogic != nullptr ? pLogic->GetFriendHelper() : nullptr;
    _SDynamicNetPackage pack;
    pack << pPlayer->GetBattleHelper()->GetExchangeCount();
    PushExamIndex(pack);
    // The cast fixes the type, and so the width, of the helper id; without a friend helper a 0
    // still fills the field and the later fields keep their places.
    pack << static_cast<unsigned long long>(pFriends != nullptr ? pFriends->GetHelpedFightFriend() : 0);
    // A treasure box's result goes out only when the fight offered that box.
    if (pData->GetSlot(CDynamicData::SLOT_BOX1_FOLLOWS) == 1)
        pack << pData->GetSlot(CDynamicData::SLOT_BOX1_WON);
    // Nothing written here marks a box that was left out. If only the second box was offered, its
    // value directly follows the helper id, so the reader must already know which boxes the fight
    // had.
    if (pData->GetSlot(CDynamicData::SLOT_BOX2_FOLLOWS) == 1)
        pack << pData->GetSlot(CDynamicData::SLOT_BOX2_WON);
    PushAnswerStatistics(pack);
    PushAnswerTools(pack);
    // The first flag is true only for this request; it is what keeps the package for a resend.
    return CRequestSend::SendPack(pNet, REQUEST_VICTORY, pack, true, true);
}

bool CBattleSend::SendBattleFailure()
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    CRequestSend::StartTime(ETimeLogType_FightFailure, SOURCE_FILE, "SendBattleFailure", __LINE__);
    _SDynamicNetPackage pack;
    PushExamIndex(pack);
    PushAnswerStatistics(pack);
    PushAnswerTools(pack);
    return CRequestSend::SendPack(pNet, REQUEST_FAILURE, pack, false, true);
}

bool CBattleSend::SendGetFubenStarReward(int nChapter)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(false);
    if (pNet == nullptr)
        return false;
    CRequestSend::StartTime(ETimeLogType_FubenStarReward, SOURCE_FILE, "SendGetFubenStarReward", __LINE__);
    _SDynamicNetPackage pack;
    pack << nChapter;
    return CRequestSend::SendPack(pNet, REQUEST_STAR_REWARD, pack, false, true);
}

bool CBattleSend::SendMopUp(int nStage, int nCount)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(false);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nStage << nCount;
    return CRequestSend::SendPack(pNet, REQUEST_MOP_UP, pack, false, true);
}

bool CBattleSend::SendRelive()
{
    CNetLogic* pNet = CRequestSend::BeginRequest(false);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // The cast makes this a single byte; a plain 0 would be written as an int.
    pack << static_cast<unsigned char>(0);
    return CRequestSend::SendPack(pNet, REQUEST_RELIVE, pack, false, true);
}

bool CBattleSend::SendUseATItem(int nItemId)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(false);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nItemId;
    return CRequestSend::SendPack(pNet, REQUEST_USE_AT_ITEM, pack, false, true);
}

bool CBattleSend::SendDiamondAT(int nKind)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(false);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nKind;
    return CRequestSend::SendPack(pNet, REQUEST_DIAMOND_AT, pack, false, true);
}

EFightKind CBattleSend::GetFightKind(int nStageKind, int nActivityType)
{
    switch (nStageKind)
    {
        case CPlayer::FUBEN_TYPE_ACTIVITY:
            // Stage kind 4 with activity type 0 therefore enters with message 58, while the same
            // kind with activity type 3 enters with 228.
            return nActivityType > 0 ? EFightKind_Activity : EFightKind_Fuben;
        case CPlayer::FUBEN_TYPE_ARENA:
            return EFightKind_Arena;
        case CPlayer::FUBEN_TYPE_FINAL:
            return EFightKind_Final;
        case CPlayer::FUBEN_TYPE_PVP:
            return EFightKind_Pvp;
        case CPlayer::FUBEN_TYPE_CRUSADE:
            return EFightKind_Crusade;
        default:
            return EFightKind_Fuben;
    }
}

const SFightMessages& CBattleSend::GetFightMessages(EFightKind eKind)
{
    // The search goes by eKind, so the order of the rows after the first is free. The returned
    // reference points into the constant table and stays valid while the program runs.
    for (const SFightMessages& messages : FIGHT_MESSAGES)
    {
        if (messages.eKind == eKind)
            return messages;
    }
    return FIGHT_MESSAGES[0];
}

void CBattleSend::PushExamIndex(_SDynamicNetPackage& pack)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    // A missing player record writes zeros rather than nothing, because the fields after these are
    // found by position.
    for (int nClass = 1; nClass <= CNewExamLogic::CLASS_COUNT; ++nClass)
        pack << (pPlayer != nullptr ? pPlayer->GetNewExamLogic()->GetExamIndexByType(nClass) : 0);
}

void CBattleSend::PushAnswerStatistics(_SDynamicNetPackage& pack)
{
    std::map<int, AnswerStatisticalParam> mapAnswers;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetAnswerStatistical() != nullptr)
        pLogic->GetAnswerStatistical()->GetAnswerMap(mapAnswers);
    // The count is written even when it is 0, since it tells the reader how many triples follow.
    // Question 12 with 1 right of 1 and question 30 with 0 right of 2 give 2, 12, 1, 1, 30, 0, 2.
    pack << static_cast<int>(mapAnswers.size());
    for (const auto& entry : mapAnswers)
        pack << entry.first << entry.second.m_nRight << entry.second.m_nTotal;
}

void CBattleSend::PushAnswerTools(_SDynamicNetPackage& pack)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    // Walks the slots by number, five values for 36 to 40, so the tool slots must stay consecutive
    // and in this order.
    for (int nSlot = CDynamicData::SLOT_SHOW_RIGHT_ITEM; nSlot <= CDynamicData::SLOT_TOOL_RUNE; ++nSlot)
        pack << (pPlayer != nullptr ? pPlayer->GetDynamicData()->GetSlot(nSlot) : 0);
}
