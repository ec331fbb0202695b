/*
 * Turns GM command texts into request 78 by two routes that share SendCommand. GmCommandSend takes
 * free text and checks emptiness, the configuration switch and the length, in that order;
 * NewbieStepSend takes a tutorial key and picks the text from a fixed table. Both hand back the
 * result of the send.
 */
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
    return SendCommand(strCommand);
}

bool CGmCommandSend::NewbieStepSend(int nKey)
{
    static const struct
    {
        int nKey;
        const char* szCommand;
    } s_commands[] = {{39, "newbieCom 39 44"}, {72, "newbieCom 72 75"}, {76, "newbieCom 76 79"}};
    for (const auto& command : s_commands)
    {
        if (command.nKey == nKey)
            return SendCommand(command.szCommand);
    }
    return false;
}

bool CGmCommandSend::SendCommand(const std::string& strCommand)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    // The + 1 counts the closing zero. The longest text GmCommandSend lets through gives 32749 + 1
    // = 32750, which fits 16 bits; a text of 65535 bytes would wrap to a count of 0, so a new
    // caller must keep the length limit.
    pack.PushDynamic(strCommand.c_str(), static_cast<unsigned short>(strCommand.size() + 1));
    return CRequestSend::SendPack(pNetLogic, REQUEST_GM_COMMAND, pack, false, false);
}
