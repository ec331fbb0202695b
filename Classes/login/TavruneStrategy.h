#pragma once

#include "login/StrategyInterface.h"

// Login strategy 1: accounts at the publisher's HTTP account service; a login the service
// accepted goes to the game server as request 41, and a guest is bound to an account with
// request 43. The service's own requests (register, guest, password change) are not part
// of this class yet: those operations do nothing.
class CTavruneStrategy : public CStrategyInterface
{
public:
    CTavruneStrategy() = default;

    // 41 with the user, password, version, flag 0, the device unique id and the OS type.
    void LoginServer(std::string& strUser, std::string& strPassword, std::string& strVersion) override;
    // Marks the player a guest who binds, then 43 with the device UUID read afresh, user,
    // password and version; the uuid argument is not used.
    void LoginBind(std::string& strUser, std::string& strPassword, std::string& strVersion,
                   std::string& strUuid) override;
    void RegisterUser(std::string&, std::string&, std::string&, std::string&) override {}
    void RegisterLoginUser(std::string&, std::string&, std::string&, std::string&) override {}
    void ModifyPassword(std::string&, std::string&, std::string&, std::string&) override {}
    void AnonymityLogin(std::string&, std::string) override {}

    // The values the service's replies log in with; held in memory only.
    void SaveValue(const std::string& strUser, const std::string& strPassword, const std::string& strVersion);
    void SaveOldPassword(std::string& strPassword) { m_strOldPassword = strPassword; }
    void SaveEmail(std::string& strEmail) { m_strEmail = strEmail; }

private:
    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strOldPassword;
    std::string m_strEmail;
    std::string m_strVersion;
    std::string m_strHttpResponse;
};
