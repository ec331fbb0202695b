/*
 * Sends the one-byte activity score request, or returns false without sending when the network
 * manager or its logic does not exist.
 */
#include "ActivitySend.h"

#include "GameNetMgr.h"
#include "NetLogic.h"

namespace
{
const unsigned short REQUEST_ACTIVITY_SCORE = 231;
}

bool CActivitySend::SendActivityScore()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    CNetLogic* pNetLogic = pNet != nullptr ? pNet->GetNetLogic() : nullptr;
    if (pNetLogic == nullptr)
        return false;
    pNetLogic->SendLoginLinkCheck(EConnectType_New);
    unsigned char filler = 0;
    return pNetLogic->SendNetMessage(REQUEST_ACTIVITY_SCORE, &filler, 1, EConnectType_None, false, true);
}
