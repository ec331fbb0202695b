#include "arena/PvpSend.h"

#include <map>
#include <utility>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "battle/BattleSend.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/RequestSend.h"

namespace
{
const unsigned short REQUEST_PVP_CHALLENGE_WIN = 250;
const unsigned short REQUEST_PVP_CHALLENGE_FAIL = 251;
const unsigned short REQUEST_PVP_CLEAR_CD = 256;
const unsigned short REQUEST_PVP_BUY_NUM = 259;

bool SendEmpty(unsigned short uMsgId)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(false);
    if (pNet == nullptr)
        return false;
    // The request carries no values; the network layer refuses an empty body, and the
    // result says so.
    _SDynamicNetPackage pack;
    return CRequestSend::SendPack(pNet, uMsgId, pack, false, true);
}

// The won or lost fight: exam positions, answer statistics and answer tools.
bool SendFightResult(unsigned short uMsgId, ETimeLogType eType, const char* szFunction)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    CRequestSend::StartTime(eType, __FILE__, szFunction, __LINE__);
    _SDynamicNetPackage pack;
    CBattleSend::PushExamIndex(pack);
    CBattleSend::PushAnswerStatistics(pack);
    CBattleSend::PushAnswerTools(pack);
    return CRequestSend::SendPack(pNet, uMsgId, pack, false, true);
}
} // namespace

bool CPvpSend::SendAddVipPVPBuyNum()
{
    return SendEmpty(REQUEST_PVP_BUY_NUM);
}

bool CPvpSend::SendClearPVPCD()
{
    return SendEmpty(REQUEST_PVP_CLEAR_CD);
}

bool CPvpSend::SendPvpChallengeWin()
{
    return SendFightResult(REQUEST_PVP_CHALLENGE_WIN, ETimeLogType_PvpChallengeWin, __func__);
}

bool CPvpSend::SendPvpChallengeFail()
{
    return SendFightResult(REQUEST_PVP_CHALLENGE_FAIL, ETimeLogType_PvpChallengeFail, __func__);
}
