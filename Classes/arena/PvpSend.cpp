/*
 * Builds the PvP requests and hands them to the network layer. Each one obtains the connection
 * from BeginRequest, starts its timing, fills a package and passes it to SendPack, whose result
 * goes back to the caller. Requests without values share SendFiller and the two fight results
 * share SendFightResult, while those carrying an opponent's values pack their own body. Some
 * operations test more of the player's state before they enter this path.
 */
#include "arena/PvpSend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "UI/framework/PromptHelper.h"
#include "battle/BattleSend.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/RequestSend.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"

namespace
{
// The ids run without a gap from 248 to 259 and select the message on the wire, so a changed
// number sends a different request, not a renamed one.
const unsigned short REQUEST_PVP_CHALLENGE_LIST = 248;
const unsigned short REQUEST_PVP_CHALLENGE = 249;
const unsigned short REQUEST_PVP_CHALLENGE_WIN = 250;
const unsigned short REQUEST_PVP_CHALLENGE_FAIL = 251;
const unsigned short REQUEST_PVP_CHALLENGE_INFO = 252;
const unsigned short REQUEST_PVP_RANK = 253;
const unsigned short REQUEST_PVP_RESULT_LIST = 254;
const unsigned short REQUEST_PVP_ADD_ENTER_NUM = 255;
const unsigned short REQUEST_PVP_CLEAR_CD = 256;
const unsigned short REQUEST_PVP_DEFENCE_QUEUE = 257;
const unsigned short REQUEST_PVP_CHALLENGE_CONFIRM = 258;
const unsigned short REQUEST_PVP_BUY_NUM = 259;

// Typed as unsigned char so that the stream writes a single byte; a literal 0 would be an int and
// select another overload.
const unsigned char FILLER = 0;

// A request whose body is one filler byte: the network layer refuses an empty body.
bool SendFiller(unsigned short uMsgId, ETimeLogType eType, const char* szFunction, bool bNeedPlayer = true)
{
    // bNeedPlayer decides whether a missing player record refuses the request. A null result ends
    // the call before the timing starts, so a refused request leaves no timer running.
    CNetLogic* pNet = CRequestSend::BeginRequest(bNeedPlayer);
    if (pNet == nullptr)
        return false;
    // szFunction comes from the caller because __func__ in this helper would name SendFiller for
    // every request.
    CRequestSend::StartTime(eType, __FILE__, szFunction, __LINE__);
    _SDynamicNetPackage pack;
    pack << FILLER;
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
    // The blocks have to be appended in this order, which is the body layout given in the header.
    // A win and a loss differ only in message id and timing type.
    CBattleSend::PushExamIndex(pack);
    CBattleSend::PushAnswerStatistics(pack);
    CBattleSend::PushAnswerTools(pack);
    return CRequestSend::SendPack(pNet, uMsgId, pack, false, true);
}
} // namespace

bool CPvpSend::SendGetPvpChallengeList()
{
    CPlayer* pPlayer = ThePlayer();
    // The player is tested first because the other two tests go through it. The battle queue and
    // battle helper are required here although the request itself carries neither.
    if (pPlayer == nullptr || pPlayer->GetBattleQueue() == nullptr || pPlayer->GetBattleHelper() == nullptr)
        return false;
    return SendFiller(REQUEST_PVP_CHALLENGE_LIST, ETimeLogType_GetPvpChallengeList, __func__);
}

bool CPvpSend::SendPvpChallenge(int nIndex, int nRank, uint64_t uPlayerId)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    CRequestSend::StartTime(ETimeLogType_PvpChallenge, __FILE__, __func__, __LINE__);
    _SDynamicNetPackage pack;
    // The values go out as given, so the caller keeps nIndex within 0 to 2. The cast fixes the
    // overload on platforms where uint64_t is unsigned long.
    pack << nIndex << nRank << static_cast<unsigned long long>(uPlayerId);
    return CRequestSend::SendPack(pNet, REQUEST_PVP_CHALLENGE, pack, false, true);
}

bool CPvpSend::SendPvpChallengeWin()
{
    return SendFightResult(REQUEST_PVP_CHALLENGE_WIN, ETimeLogType_PvpChallengeWin, __func__);
}

bool CPvpSend::SendPvpChallengeFail()
{
    return SendFightResult(REQUEST_PVP_CHALLENGE_FAIL, ETimeLogType_PvpChallengeFail, __func__);
}

bool CPvpSend::SendGetPvpChallengeInfo(uint64_t uPlayerId)
{
    CNetLogic* pNet = CRequestSend::BeginRequest(true);
    if (pNet == nullptr)
        return false;
    CRequestSend::StartTime(ETimeLogType_GetPvpChallengeInfo, __FILE__, __func__, __LINE__);
    _SDynamicNetPackage pack;
    pack << static_cast<unsigned long long>(uPlayerId);
    return CRequestSend::SendPack(pNet, REQUEST_PVP_CHALLENGE_INFO, pack, false, true);
}

bool CPvpSend::SendGetPvpRank()
{
    return SendFiller(REQUEST_PVP_RANK, ETimeLogType_GetPvpRank, __func__);
}

bool CPvpSend::SendGetPvpResultList()
{
    return SendFiller(REQUEST_PVP_RESULT_LIST, ETimeLogType_GetPvpResultList, __func__);
}

bool CPvpSend::SendAddPVPEnterNum()
{
    return SendFiller(REQUEST_PVP_ADD_ENTER_NUM, ETimeLogType_AddPVPEnterNum, __func__);
}

bool CPvpSend::SendClearPVPCD()
{
    return SendFiller(REQUEST_PVP_CLEAR_CD, ETimeLogType_ClearPVPCD, __func__);
}

bool CPvpSend::SendGetDefenceBattleQueue()
{
    return SendFiller(REQUEST_PVP_DEFENCE_QUEUE, ETimeLogType_GetDefenceBattleQueue, __func__);
}

bool CPvpSend::SendPvpChallengeConfirm()
{
    if (ThePlayer() == nullptr)
        return false;
    CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    // A missing queue helper is handled like an empty line-up: both end in the prompt and a false
    // result. The prompt is skipped when Logic() or its prompt helper is null, and a missing
    // player has already returned without one.
    if (pQueues == nullptr || pQueues->GetBattleQueueSize(CBattleQueueHelper::PVP_CHALLENGE_INDEX) == 0)
    {
        if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
            Logic()->GetPromptHelper()->PromptInfo(EPrompt_ChallengeConfirm);
        return false;
    }
    return SendFiller(REQUEST_PVP_CHALLENGE_CONFIRM, ETimeLogType_PvpChallengeConfirm, __func__);
}

bool CPvpSend::SendAddVipPVPBuyNum()
{
    // The final false drops the player requirement, which SendFiller otherwise applies by default.
    return SendFiller(REQUEST_PVP_BUY_NUM, ETimeLogType_AddVipPVPBuyNum, __func__, false);
}
