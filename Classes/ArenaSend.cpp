/*
 * Sends the tournament state request through one shared helper, which checks that player and
 * network exist, has the link checked, starts the timing and then posts the message.
 */
#include "ArenaSend.h"

#include "GameNetMgr.h"
#include "NetLogic.h"
#include "Player.h"
#include "TimeLog.h"

namespace
{
const unsigned short REQUEST_FINAL_INIT = 213;

bool Send(unsigned short uMsgId, unsigned char* pBody, unsigned short uLength, bool bKeep, ETimeLogType eTiming,
          const char* szFunction, int nLine)
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (CPlayer::m_pInstance == nullptr || pNet == nullptr || pNet->GetNetLogic() == nullptr)
        return false;
    CNetLogic* pNetLogic = pNet->GetNetLogic();
    pNetLogic->SendLoginLinkCheck(EConnectType_New);
    // Timing is optional. Function and line come from the caller, so the entry names the request
    // and not this helper.
    if (CTimeLog::m_pInstance != nullptr)
        CTimeLog::m_pInstance->StartTime(eTiming, __FILE__, szFunction, nLine);
    return pNetLogic->SendNetMessage(uMsgId, pBody, uLength, EConnectType_None, bKeep, true);
}
} // namespace

bool CArenaSend::SendFinalInit()
{
    unsigned char filler = 0;
    return Send(REQUEST_FINAL_INIT, &filler, 1, false, ETimeLogType_FinalInit, __func__, __LINE__);
}
