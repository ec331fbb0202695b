/*
 * Builds the PvP requests and hands them to the network logic, sending the link check before each
 * one. The two requests without values share SendEmpty, while the challenge win gathers its body
 * from the player, the exam logic and the answer statistics. Bodies are passed as the static
 * g_NetPack with the length of the local pack.
 */
#include "PvpSend.h"

#include <map>
#include <utility>

#include "AnswerStatistical.h"
#include "DynamicNetPackage.h"
#include "GameLogicMgr.h"
#include "GameNetMgr.h"
#include "NetLogic.h"
#include "Player.h"
#include "TimeLog.h"

namespace
{
const unsigned short REQUEST_PVP_CHALLENGE_WIN = 250;
const unsigned short REQUEST_PVP_CLEAR_CD = 256;
const unsigned short REQUEST_PVP_BUY_NUM = 259;

bool SendEmpty(unsigned short uMsgId)
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    CNetLogic* pNetLogic = pNet != nullptr ? pNet->GetNetLogic() : nullptr;
    if (pNetLogic == nullptr)
        return false;
    pNetLogic->SendLoginLinkCheck(EConnectType_New);
    // The request carries no values; the network layer refuses an empty body, and the
    // result says so.
    _SDynamicNetPackage pack;
    return pNetLogic->SendNetMessage(uMsgId, _SDynamicNetPackage::g_NetPack, pack.GetLength(), EConnectType_None,
                                     false, true);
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
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    // Checked before anything is sent, so a missing player record does not even trigger the link
    // check.
    if (pPlayer == nullptr || pNet == nullptr || pNet->GetNetLogic() == nullptr)
        return false;
    CNetLogic* pNetLogic = pNet->GetNetLogic();
    pNetLogic->SendLoginLinkCheck(EConnectType_New);
    // Timing is optional; the request goes out without it.
    if (CTimeLog::m_pInstance != nullptr)
        CTimeLog::m_pInstance->StartTime(ETimeLogType_PvpChallengeWin, __FILE__, __func__, __LINE__);

    _SDynamicNetPackage pack;
    const CNewExamLogic* pExam = pPlayer->GetNewExamLogic();
    // Values are packed without names, so the order of these steps is the message layout. Classes
    // count from 1, not 0.
    for (int nClass = 1; nClass <= CNewExamLogic::CLASS_COUNT; ++nClass)
        pack << pExam->GetExamIndexByType(nClass);
    std::map<int, std::pair<int, int>> mapAnswers;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetAnswerStatistical() != nullptr)
        pLogic->GetAnswerStatistical()->GetAnswerMap(mapAnswers);
    // Written even when the statistics are missing, as a count of 0, so that the slots that follow
    // keep their place.
    pack << static_cast<unsigned int>(mapAnswers.size());
    for (const auto& entry : mapAnswers)
        pack << entry.first << entry.second.first << entry.second.second;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    for (int nSlot = CDynamicData::SLOT_SHOW_RIGHT_ITEM; nSlot <= CDynamicData::SLOT_TOOL_RUNE; ++nSlot)
        pack << pData->GetSlot(nSlot);
    return pNetLogic->SendNetMessage(REQUEST_PVP_CHALLENGE_WIN, _SDynamicNetPackage::g_NetPack, pack.GetLength(),
                                     EConnectType_None, false, true);
}
