#pragma once

#include "login/StrategyInterface.h"

// Login strategy 0: accounts checked by the game server itself (request 39).
class CServerUserStrategy : public CStrategyInterface
{
public:
    CServerUserStrategy() = default;

    // Each sends 39 with the user name and the password; further arguments are ignored.
    void LoginServer(std::string& strUser, std::string& strPassword, std::string& strVersion) override;
    void RegisterUser(std::string& strUser, std::string& strPassword, std::string& strVersion,
                      std::string& strEmail) override;
    void RegisterLoginUser(std::string& strUser, std::string& strPassword, std::string& strVersion,
                           std::string& strEmail) override;
    void LoginBind(std::string& strUser, std::string& strPassword, std::string& strVersion,
                   std::string& strUuid) override;
    // Does nothing.
    void ModifyPassword(std::string& strUser, std::string& strOldPassword, std::string& strNewPassword,
                        std::string& strVersion) override;
    // 39 with the device UUID as the user name and the build's guest password, which every
    // guest shares: a guest account is only as private as its device UUID.
    void AnonymityLogin(std::string& strUuid, std::string strVersion) override;
};
