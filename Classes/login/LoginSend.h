#pragma once

#include "Net/NetLogic.h"

// Sender of the login requests and the link messages. Keeps no state.
class CLoginSend
{
public:
    CLoginSend() = default;

    // The link message of the game server (38) or of the world server (5002): the device
    // UUID as counted text, with the given connect type, not kept for resend, without the
    // wait panel. The result of CNetLogic::SendNetMessage. Reached through
    // CNetLogic::SendLoginLinkCheck and SendWorldLoginLinkCheck.
    bool SendLink(EConnectType eType);
    bool SendWorldLink(EConnectType eType);

private:
    static bool SendLinkMessage(unsigned short uMsgId, EConnectType eType);
};
