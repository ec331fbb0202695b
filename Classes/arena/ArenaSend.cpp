#include "arena/ArenaSend.h"

#include <cstdint>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "arena/ArenaHelper.h"
#include "battle/BattleSend.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/RequestSend.h"
#include "game/Roots.h"
#include "social/FriendHelper.h"
#include "tables/ArenaData.h"

namespace
{
const unsigned short REQUEST_ARENA_FAIL = 210;
const unsigned short REQUEST_FINAL_INIT = 213;
const unsigned short REQUEST_ARENA_RANK_DATA = 219;
const unsigned short REQUEST_FINAL_VICTORY = 216;
const unsigned short REQUEST_FINAL_FAIL = 218;

const char* const SOURCE_FILE = "jni/../../Classes/ArenaSend";

// The network logic after the link message, or null without the player record or the
// network; the request's timing starts.
CNetLogic* BeginSend(ETimeLogType eType, const char* szFunction, int nLine)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet != nullptr)
        CRequestSend::StartTime(eType, SOURCE_FILE, szFunction, nLine);
    return pNet;
}

bool SendFinalResult(unsigned short uMsgId, ETimeLogType eType, const char* szFunction, int nHurt)
{
    CNetLogic* pNet = BeginSend(eType, szFunction, __LINE__);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nHurt;
    CBattleSend::PushAnswerStatistics(pack);
    CBattleSend::PushAnswerTools(pack);
    return CRequestSend::SendPack(pNet, uMsgId, pack, true, true);
}
} // namespace

bool CArenaSend::SendArenaFail()
{
    CNetLogic* pNet = BeginSend(ETimeLogType_ArenaFail, "SendArenaFail", __LINE__);
    if (pNet == nullptr)
        return false;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CBattleHelper* pHelper = pPlayer->GetBattleHelper();
    const CDynamicData* pData = pPlayer->GetDynamicData();
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    const CFriendHelper* pFriends = pLogic != nullptr ? pLogic->GetFriendHelper() : nullptr;
    _SDynamicNetPackage pack;
    pack << pHelper->GetRoundIndex();
    pack << pHelper->GetMonsterDiePosSize();
    for (int i = 0; i < pHelper->GetMonsterDiePosSize(); ++i)
        pack << pHelper->GetMonsterDiePos(i);
    pHelper->ClearMonsterDiePos();
    CBattleSend::PushExamIndex(pack);
    pack << static_cast<unsigned long long>(pFriends != nullptr ? pFriends->GetHelpedFightFriend() : 0);
    if (pData->GetSlot(CDynamicData::SLOT_BOX1_FOLLOWS) == 1)
        pack << pData->GetSlot(CDynamicData::SLOT_BOX1_WON);
    if (pData->GetSlot(CDynamicData::SLOT_BOX2_FOLLOWS) == 1)
        pack << pData->GetSlot(CDynamicData::SLOT_BOX2_WON);
    CBattleSend::PushAnswerStatistics(pack);
    CBattleSend::PushAnswerTools(pack);
    return CRequestSend::SendPack(pNet, REQUEST_ARENA_FAIL, pack, true, true);
}

bool CArenaSend::SendFinalInit()
{
    CNetLogic* pNet = BeginSend(ETimeLogType_FinalInit, "SendFinalInit", __LINE__);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << static_cast<unsigned char>(0);
    return CRequestSend::SendPack(pNet, REQUEST_FINAL_INIT, pack, false, true);
}

bool CArenaSend::SendGetArenaRankData(int nArenaId, int nPage)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return false;
    const int nId = nArenaId == 0 ? pPlayer->GetArenaHelper()->GetEnterArenaId() : nArenaId;
    if (FindRecord<CArenaData>(TABLE_ARENA, nId) == nullptr)
        return false;
    CNetLogic* pNet = BeginSend(ETimeLogType_ArenaRankData, "SendGetArenaRankData", __LINE__);
    if (pNet == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack << nId << nPage;
    return CRequestSend::SendPack(pNet, REQUEST_ARENA_RANK_DATA, pack, false, true);
}

bool CArenaSend::SendFinalVictory(int nHurt)
{
    return SendFinalResult(REQUEST_FINAL_VICTORY, ETimeLogType_FinalVictory, "SendFinalVictory", nHurt);
}

bool CArenaSend::SendFinalFail(int nHurt)
{
    return SendFinalResult(REQUEST_FINAL_FAIL, ETimeLogType_FinalFail, "SendFinalFail", nHurt);
}
