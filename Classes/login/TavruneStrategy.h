#pragma once

#include <memory>

#include "login/StrategyInterface.h"

namespace engine
{
class HttpClient;
class HttpResponse;
} // namespace engine

// Login strategy 1: accounts at the publisher's HTTP account service; a login the service
// accepted goes to the game server as request 41, and a guest is bound to an account with
// request 43. Register and guest requests are GETs signed with MD5 (game-configuration rows
// 5, 6 and 7); the password change is a signed POST (rows 18, 19 and 20) answered in JSON.
// Every value put into a URL or a body is percent-encoded; the signatures are made over
// the raw values. No URL, body or key of the service reaches the log.
class CTavruneStrategy : public CStrategyInterface
{
public:
    CTavruneStrategy();

    // 41 with the user, password, version, flag 0, the device unique id and the OS type.
    void LoginServer(std::string& strUser, std::string& strPassword, std::string& strVersion) override;
    // Marks the player a guest who binds, then 43 with the device UUID read afresh, user,
    // password and version; the uuid argument is not used.
    void LoginBind(std::string& strUser, std::string& strPassword, std::string& strVersion,
                   std::string& strUuid) override;
    // Registers at the service; the reply only shows its message.
    void RegisterUser(std::string& strUser, std::string& strPassword, std::string& strVersion,
                      std::string& strEmail) override;
    // Registers at the service and logs in once it accepts.
    void RegisterLoginUser(std::string& strUser, std::string& strPassword, std::string& strVersion,
                           std::string& strEmail) override;
    void ModifyPassword(std::string& strUser, std::string& strOldPassword, std::string& strNewPassword,
                        std::string& strVersion) override;
    // Registers or confirms the guest account (the uuid at the guest mail domain, the guest
    // password), then logs in.
    void AnonymityLogin(std::string& strUuid, std::string strVersion) override;

    // The values the service's replies log in with; held in memory only.
    void SaveValue(const std::string& strUser, const std::string& strPassword, const std::string& strVersion);
    void SaveOldPassword(std::string& strPassword) { m_strOldPassword = strPassword; }
    void SaveEmail(std::string& strEmail) { m_strEmail = strEmail; }
    const std::string& GetHttpResponse(engine::HttpResponse* pResponse);

    void RegisterUserComplete(engine::HttpClient* pClient, engine::HttpResponse* pResponse);
    void RegisterLoginUserComplete(engine::HttpClient* pClient, engine::HttpResponse* pResponse);
    void AnonymityLoginComplete(engine::HttpClient* pClient, engine::HttpResponse* pResponse);
    void ModifyPasswordComplete(engine::HttpClient* pClient, engine::HttpResponse* pResponse);

    // Reply readers: true when the service accepted.
    bool RegisterBack(const std::string& strBody);
    bool AnonymityLoginBack(const std::string& strBody);
    bool ModifyPasswordBack(const std::string& strBody);

    // The guest account's user name for a device uuid.
    static std::string GuestUserName(const std::string& strUuid);
    // The signed GET's URL for the stored user and password ("" when a row is missing or
    // does not fit its arguments).
    std::string SignedAccountUrl() const;

private:
    typedef void (CTavruneStrategy::*ReplyFunc)(engine::HttpClient*, engine::HttpResponse*);
    void SendSignedGet(ReplyFunc pReply);
    // Shows the wait panel and keeps the load-fail panel from resending a game request
    // while a service request is open.
    static void WaitForService();
    static void HideWaitPanels();

    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strOldPassword;
    std::string m_strEmail;
    std::string m_strVersion;
    std::string m_strHttpResponse;
    // Replies of requests sent by a strategy that is gone do nothing.
    std::shared_ptr<int> m_pAlive;
};
