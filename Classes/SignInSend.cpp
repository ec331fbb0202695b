/*
 * Sends request 168 through the network logic, once the player record, the network manager and its
 * logic object exist and the link check has run.
 */
#include "SignInSend.h"

#include "GameNetMgr.h"
#include "NetLogic.h"
#include "Player.h"
#include "TimeLog.h"

namespace
{
const unsigned short REQUEST_INIT_SIGN_IN = 168;
}

bool CSignInSend::InitSignIn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    // pNet is tested before GetNetLogic is called on it.
    if (CPlayer::m_pInstance == nullptr || pNet == nullptr || pNet->GetNetLogic() == nullptr)
        return false;
    CNetLogic* pNetLogic = pNet->GetNetLogic();
    pNetLogic->SendLoginLinkCheck(EConnectType_New);
    if (CTimeLog::m_pInstance != nullptr)
        CTimeLog::m_pInstance->StartTime(ETimeLogType_InitSignIn, __FILE__, __func__, __LINE__);
    unsigned char filler = 0;
    return pNetLogic->SendNetMessage(REQUEST_INIT_SIGN_IN, &filler, 1, EConnectType_None, false, true);
}
