#include "login/LoginSend.h"

#include <string>

#include "Support/DynamicNetPackage.h"
#include "Support/Log.h"
#include "core/Platform.h"
#include "game/GameNetMgr.h"

namespace
{
const unsigned short REQUEST_LINK = 38;
const unsigned short REQUEST_WORLD_LINK = 5002;
}

bool CLoginSend::SendLink(EConnectType eType)
{
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(std::string("SendLink-ToGameServer"));
    return SendLinkMessage(REQUEST_LINK, eType);
}

bool CLoginSend::SendWorldLink(EConnectType eType)
{
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(std::string("SendLink-ToWorldServer"));
    return SendLinkMessage(REQUEST_WORLD_LINK, eType);
}

bool CLoginSend::SendLinkMessage(unsigned short uMsgId, EConnectType eType)
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet == nullptr || pNet->GetNetLogic() == nullptr)
        return false;
    const std::string strUuid = CPlatform::GetInstance()->GetUUID();
    _SDynamicNetPackage pack;
    // Texts are sent with their terminating zero.
    pack.PushDynamic(strUuid.c_str(), static_cast<unsigned short>(strUuid.size() + 1));
    return pNet->GetNetLogic()->SendNetMessage(uMsgId, _SDynamicNetPackage::g_NetPack, pack.GetLength(),
                                               eType, false, false);
}
