#pragma once

#include "login/StrategyInterface.h"

// Login strategy 2, this build's: a session from the publisher's SDK, sent with request 52.
// The SDK's login callback hands the channel name, platform id and session to the main
// thread, which stores them here; the start screen's enter button then logs in with them.
class CTavruneSDKStrategy : public CStrategyInterface
{
public:
    // Rows 1 to this of the SDK channel table are searched for the channel name.
    static const int CHANNEL_ROWS = 39;

    CTavruneSDKStrategy() = default;

    // No network: text 113 in a message box. Else 52 with the channel id of the first SDK
    // channel row whose alias is the channel name; a gap in the rows before it, no such row
    // or a channel id of -1 sends nothing.
    void LoginServer(std::string& strUser, std::string& strPassword, std::string& strVersion) override;
    // As LoginServer, but the last matching row of 1 to 39 counts and a gap anywhere in
    // them sends nothing.
    void RegisterLoginUser(std::string& strUser, std::string& strPassword, std::string& strVersion,
                           std::string& strEmail) override;
    void RegisterUser(std::string&, std::string&, std::string&, std::string&) override {}
    void ModifyPassword(std::string&, std::string&, std::string&, std::string&) override {}
    void LoginBind(std::string&, std::string&, std::string&, std::string&) override {}
    void AnonymityLogin(std::string&, std::string) override {}

    // Main thread only.
    void SetLoginInfo(const std::string& strChannel, const std::string& strPlatformId,
                      const std::string& strSession);
    const std::string& GetChannel() const { return m_strChannel; }
    const std::string& GetPlatformId() const { return m_strPlatformId; }
    const std::string& GetSession() const { return m_strSession; }

private:
    // The channel id to send, or -1 for none.
    int FindChannelId(bool bFirstMatch) const;
    void SendLogin(const std::string& strUser, const std::string& strPassword, int nChannelId);

    std::string m_strChannel;
    std::string m_strPlatformId;
    std::string m_strSession;
};
