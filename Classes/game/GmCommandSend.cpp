#include "game/GmCommandSend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "Support/Log.h"
#include "game/GameLogicMgr.h"
#include "game/RequestSend.h"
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
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    pack.PushDynamic(strCommand.c_str(), static_cast<unsigned short>(strCommand.size() + 1));
    return CRequestSend::SendPack(pNetLogic, REQUEST_GM_COMMAND, pack, false, false);
}
