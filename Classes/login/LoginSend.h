#pragma once

#include <string>

#include "Net/NetLogic.h"

enum EPlayerType : int;

// Sender of the login requests and the link messages. Keeps no state; the network root owns
// the one instance. Every operation builds its body in the shared send buffer and returns
// what CNetLogic::SendNetMessage returns, or false when it refuses to send. Texts travel as
// counted texts with their terminating zero. Main thread only.
//
// The logins first send the version check (37); the role name first sends the link check
// (38, a fresh connection). The passwords the logins remember go through the store's
// protected accessors, never in the clear; no line of the log holds a body or a password.
class CLoginSend
{
public:
    CLoginSend() = default;
    ~CLoginSend() = default;

    // The link message of the game server (38) or of the world server (5002): the device
    // UUID, with the given connect type, not kept for resend, without the wait panel.
    // Reached through CNetLogic::SendLoginLinkCheck and SendWorldLoginLinkCheck.
    bool SendLink(EConnectType eType);
    bool SendWorldLink(EConnectType eType);

    // 37: UUID and client version, on a fresh connection.
    bool SendVersionCheck();
    // 39, kept for resend: UUID, user, password. Refused unless the user name is 1 to 1023
    // bytes. Remembers "UserName" and "Password". The third argument is not sent.
    bool SendLoginGame(const std::string& strUser, const std::string& strPassword,
                       const std::string& strThird);
    // 41: UUID, user, password, flag, device id, OS type, channel number, IP. Remembers
    // "UserName" and "Password". The version is not sent.
    bool SendLoginGame_Tavrune(const std::string& strUser, const std::string& strPassword,
                               const std::string& strVersion, int nFlag, const std::string& strDeviceId,
                               int nOsType);
    // 52: UUID, user, password, flag, device unique id, OS type, the SDK channel, IP,
    // session. Remembers "UserName" and "Password". The platform id is not sent.
    bool SendLoginGame_TavruneSDK(const std::string& strUser, const std::string& strPassword,
                                  const std::string& strSession, int nChannel,
                                  const std::string& strPlatformId, int nFlag, int nOsType);
    // 43: the given UUID, user, password, 0, device unique id, OS type, channel number, IP.
    // Remembers the pair as "UserNameTemp" and "PasswordTemp" until the server confirms the
    // bind (30005 code 3). The fourth argument is not sent.
    bool SendBindGame(const std::string& strUuid, const std::string& strUser, const std::string& strPassword,
                      const std::string& strFourth);
    // 44: UUID, user, device unique id, IP, session, channel, IP. Remembers "UserName".
    bool SendLoginGame_SDK(const std::string& strUser, int nChannel, const std::string& strSession);
    // The store channels' logins (45 to 50).
    bool SendLoginGame_91(const std::string& strSession, const std::string& strUser);
    bool SendLoginGame_iTools(const std::string& strUser, int nValue, const std::string& strSession,
                              const std::string& strAccountId);
    bool SendLoginGame_XY(const std::string& strUser, const std::string& strSession);
    bool SendLoginGame_Tb(const std::string& strUser, const std::string& strSession);
    bool SendLoginGame_PP(const std::string& strToken);
    bool SendLoginGame_KY(const std::string& strSession);
    // 40 after the link check: name, hero type as two bytes, IP. Refused unless the name is
    // 1 to 1023 bytes; the caller then shows prompt 19.
    bool SendCreateName(const std::string& strName, EPlayerType eType);
    // 51: the device type.
    bool SendLoginDeviceType();

private:
    static bool SendLinkMessage(unsigned short uMsgId, EConnectType eType);
    // One of 44, 47 and 48, which share a body.
    bool SendChannelLogin(unsigned short uMsgId, const std::string& strUser, const std::string& strSession,
                          int nChannel);
};
