/*
 * Sends a request in two steps: a Begin call finds the network logic and sends the link message,
 * then SendPack queues the body on the object that call returned.
 */
#include "game/RequestSend.h"

#include "Support/DynamicNetPackage.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"

namespace
{
CNetLogic* NetLogic(bool bNeedPlayer)
{
    CGameNetMgr* pNetMgr = GameNet();
    CNetLogic* pNet = pNetMgr != nullptr ? pNetMgr->GetNetLogic() : nullptr;
    if (pNet == nullptr || (bNeedPlayer && ThePlayer() == nullptr))
        return nullptr;
    return pNet;
}
} // namespace

CNetLogic* CRequestSend::BeginRequest(bool bNeedPlayer, EConnectType eLink)
{
    CNetLogic* pNet = NetLogic(bNeedPlayer);
    if (pNet != nullptr)
        pNet->SendLoginLinkCheck(eLink);
    return pNet;
}

CNetLogic* CRequestSend::BeginWorldRequest(bool bNeedPlayer)
{
    CNetLogic* pNet = NetLogic(bNeedPlayer);
    // A missing network or a missing required player ends here, before any link message goes out.
    if (pNet != nullptr)
        pNet->SendWorldLoginLinkCheck(EConnectType_New);
    return pNet;
}

void CRequestSend::StartTime(ETimeLogType eType, const char* szFile, const char* szFunction, int nLine)
{
    if (CTimeLog::m_pInstance != nullptr)
        CTimeLog::m_pInstance->StartTime(eType, szFile, szFunction, nLine);
}

bool CRequestSend::SendPack(CNetLogic* pNet, unsigned short uMsgId, const _SDynamicNetPackage& pack,
                            bool bKeep, bool bShowWait)
{
    // The bytes come from the static buffer and pack gives only their length, so nothing else may
    // be built there before this call.
    return pNet != nullptr && pNet->SendNetMessage(uMsgId, _SDynamicNetPackage::g_NetPack, pack.GetLength(),
                                                   EConnectType_None, bKeep, bShowWait);
}
