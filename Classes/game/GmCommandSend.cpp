#include "game/GmCommandSend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "Support/Log.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "tables/GameConfigMgr.h"

namespace
{
const unsigned short REQUEST_GM_COMMAND = 78;
}

bool CGmCommandSend::IsGmAllowed()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetGameConfigMgr() == nullptr)
        return false;
    return pLogic->GetGameConfigMgr()->GetInt(EGameConfig_GmCommand) > 0;
}

bool CGmCommandSend::GmCommandSend(const std::string& strCommand)
{
    if (strCommand.empty())
        return false;
    Log* pLog = Log::Current();
    if (!IsGmAllowed())
    {
        if (pLog != nullptr)
            pLog->WriteWarningLog(std::string("GM command not sent: GM commands are off"));
        return false;
    }
    if (strCommand.size() > MAX_COMMAND_BYTES)
    {
        if (pLog != nullptr)
            pLog->WriteErrorLog("GM command of %zu bytes not sent: too long", strCommand.size());
        return false;
    }
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet == nullptr || pNet->GetNetLogic() == nullptr)
        return false;
    CNetLogic* pNetLogic = pNet->GetNetLogic();
    pNetLogic->SendLoginLinkCheck(EConnectType_New);
    _SDynamicNetPackage pack;
    pack.PushDynamic(strCommand.c_str(), static_cast<unsigned short>(strCommand.size() + 1));
    return pNetLogic->SendNetMessage(REQUEST_GM_COMMAND, _SDynamicNetPackage::g_NetPack, pack.GetLength(),
                                     EConnectType_None, false, false);
}
