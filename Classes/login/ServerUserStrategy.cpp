/*
 * Sends request 39 for logging in, registering, binding and guest entry alike, through one shared
 * helper, so the server gets the same kind of message for each. ModifyPassword alone sends
 * nothing.
 */
#include "login/ServerUserStrategy.h"

#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "login/GuestPassword.h"
#include "login/LoginSend.h"

namespace
{
// The result of SendLoginGame is dropped, so callers do not learn of a refusal, for example for an
// empty user name. Without a network root or sender nothing happens.
void SendLogin(const std::string& strUser, const std::string& strPassword, const std::string& strVersion)
{
    CGameNetMgr* pNet = GameNet();
    if (pNet != nullptr && pNet->GetLoginSend() != nullptr)
        pNet->GetLoginSend()->SendLoginGame(strUser, strPassword, strVersion);
}
} // namespace

void CServerUserStrategy::LoginServer(std::string& strUser, std::string& strPassword, std::string& strVersion)
{
    SendLogin(strUser, strPassword, strVersion);
}

void CServerUserStrategy::RegisterUser(std::string& strUser, std::string& strPassword,
                                       std::string& strVersion, std::string& strEmail)
{
    (void)strEmail;
    SendLogin(strUser, strPassword, strVersion);
}

void CServerUserStrategy::RegisterLoginUser(std::string& strUser, std::string& strPassword,
                                            std::string& strVersion, std::string& strEmail)
{
    (void)strEmail;
    SendLogin(strUser, strPassword, strVersion);
}

void CServerUserStrategy::LoginBind(std::string& strUser, std::string& strPassword, std::string& strVersion,
                                    std::string& strUuid)
{
    (void)strUuid;
    SendLogin(strUser, strPassword, strVersion);
}

void CServerUserStrategy::ModifyPassword(std::string& strUser, std::string& strOldPassword,
                                         std::string& strNewPassword, std::string& strVersion)
{
    (void)strUser;
    (void)strOldPassword;
    (void)strNewPassword;
    (void)strVersion;
}

void CServerUserStrategy::AnonymityLogin(std::string& strUuid, std::string strVersion)
{
    // The UUID stands in for the user name and so falls under the same length limit of 1 to 1023
    // bytes; an empty UUID sends nothing.
    SendLogin(strUuid, GuestPassword(), strVersion);
}
