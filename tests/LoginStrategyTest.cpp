/*
 * Drives the login facade with each strategy in turn and compares the frames that reach the
 * loopback server, field by field, with bodies built by hand. A test picks a strategy through the
 * platform settings or ChangeStrategy, fills the table rows that strategy reads, makes the login
 * calls and collects the result through Logins(). The expected uuid, device id and address are
 * read from the platform object, so the bodies hold whatever values the fixture's platform gives.
 * The strategy has to be chosen before the call, because the facade passes each call to the one it
 * holds at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LoginFixture.h"

#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "login/GuestPassword.h"
#include "login/IToolsIosLogin.h"
#include "login/LoginLogic.h"
#include "login/ServerUserStrategy.h"
#include "login/TavruneSDKStrategy.h"
#include "login/TavruneStrategy.h"
#include "tables/ConfigInfo.h"
#include "tables/SDKChannel.h"
#include "tables/TextConfig.h"

// The login facade and its strategies: which strategy the platform names, and what each
// one sends.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using testsupport::Body;

class LoginStrategyTest : public testsupport::LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        AddText(113, "No network");
    }

    static CLoginLogic& Facade() { return *CGameLogicMgr::m_pInstance->GetLoginLogic(); }

    // Fills rows 1 to nRows, of which only nMatchRow gets strAlias and nMatchId. AddChannels(6, 5,
    // 1005) makes row 5 "official" with channel 1005, while row 6 becomes "other6" with 1006.
    // Passing 0 as nMatchRow leaves the table without a match, since rows start at 1.
    void AddChannels(int nRows, int nMatchRow, int nMatchId, const std::string& strAlias = "official")
    {
        for (int nRow = 1; nRow <= nRows; ++nRow)
        {
            CSDKChannel* pRow = AddRecord<CSDKChannel>(TABLE_SDK_CHANNEL, nRow);
            pRow->SetAlias(nRow == nMatchRow ? strAlias : "other" + std::to_string(nRow));
            pRow->SetChannelId(nRow == nMatchRow ? nMatchId : 1000 + nRow);
        }
    }

    // The first login value must equal the alias that AddChannels gives the matching row, or no
    // channel is found. "sess-1" comes back as the last text of message 52, while "plat-1" appears
    // in no expected body.
    CTavruneSDKStrategy* SdkStrategy()
    {
        Facade().ChangeStrategy(EStrategy_TavruneSDK);
        CTavruneSDKStrategy* pStrategy = dynamic_cast<CTavruneSDKStrategy*>(Facade().GetStrategy());
        pStrategy->SetLoginInfo("official", "plat-1", "sess-1");
        return pStrategy;
    }

    // The login requests sent (37 left out), waiting a moment for late ones.
    std::vector<std::pair<unsigned, Bytes>> Logins()
    {
        std::vector<std::pair<unsigned, Bytes>> vLogins;
        // Two frames cover one 37 and one login. The result is not checked, because tests that
        // expect no login also come through here; tests that expect two wait for four frames
        // beforehand.
        Server().WaitForFrames(2, 300);
        for (const CLoopbackGameServer::SFrame& frame : Server().GetFrames())
        {
            // Only 37 is dropped, so a message with an unexpected id still counts as an entry and
            // fails the size checks.
            if (frame.nMsgId != 37)
                vLogins.emplace_back(frame.nMsgId, frame.body);
        }
        return vLogins;
    }

    std::string m_strUser = "user";
    std::string m_strPassword = "pass";
    // No expected body in these tests contains the version or the email, although both are passed
    // to the calls.
    std::string m_strVersion = "1.0.0.0";
    std::string m_strEmail = "mail";
};

TEST_F(LoginStrategyTest, ThePlatformNamesTheStrategyAndOnlyZeroToThreeBuildOne)
{
    Facade().Init();
    EXPECT_NE(dynamic_cast<CTavruneSDKStrategy*>(Facade().GetStrategy()), nullptr);
    engine::DesktopAppPlatform::Settings settings;
    settings.nLoginStrategy = EStrategy_ServerUser;
    UsePlatform(settings);
    // Init reads the platform again each time it runs, so the same facade moves from the SDK
    // strategy to the server one after UsePlatform.
    Facade().Init();
    EXPECT_NE(dynamic_cast<CServerUserStrategy*>(Facade().GetStrategy()), nullptr);

    Facade().ChangeStrategy(EStrategy_Tavrune);
    EXPECT_NE(dynamic_cast<CTavruneStrategy*>(Facade().GetStrategy()), nullptr);
    CStrategyInterface* pKept = Facade().GetStrategy();
    // 7 and -1 lie outside the strategies 0 to 3. Such a value must leave the current strategy in
    // place rather than clear it, which the pointer comparison shows.
    Facade().ChangeStrategy(static_cast<EStrategy>(7));
    Facade().ChangeStrategy(static_cast<EStrategy>(-1));
    EXPECT_EQ(Facade().GetStrategy(), pKept);

    // Strategy 3 and no strategy at all ignore every call.
    for (int nCase = 0; nCase < 2; ++nCase)
    {
        if (nCase == 0)
            Facade().ChangeStrategy(EStrategy_IToolsIos);
        else
            Facade().SetStrategy(nullptr);
        Facade().LoginServer(m_strUser, m_strPassword, m_strVersion);
        Facade().RegisterUser(m_strUser, m_strPassword, m_strVersion, m_strEmail);
        Facade().RegisterLoginUser(m_strUser, m_strPassword, m_strVersion, m_strEmail);
        Facade().ModifyPassword(m_strUser, m_strPassword, m_strPassword, m_strVersion);
        Facade().LoginBind(m_strUser, m_strPassword, m_strVersion, m_strUser);
        Facade().AnonymityLogin(m_strVersion, "uuid");
    }
    // pKept is compared by address only and not followed, so it does not matter whether the
    // replaced strategy still exists.
    EXPECT_NE(Facade().GetStrategy(), pKept);
    EXPECT_TRUE(Logins().empty());
    EXPECT_FALSE(Player().IsGuest());
}

TEST_F(LoginStrategyTest, TheSdkStrategySendsTheChannelOfItsRow)
{
    const std::string uuid = Platform().GetUUID();
    const std::string dev = Platform().GetUniqueIdentifier();
    const std::string ip = Platform().GetIpAddress();
    AddChannels(6, 5, 1005);
    SdkStrategy();
    Facade().LoginServer(m_strUser, m_strPassword, m_strVersion);
    const std::vector<std::pair<unsigned, Bytes>> logins = Logins();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].first, 52u);
    // Row 5 supplies the 1005, and the session text closes the body after the address.
    EXPECT_EQ(logins[0].second,
              Bytes(Body().Text(uuid).Text("user").Text("pass").I(0).Text(dev).I(2).I(1005).Text(ip).Text(
                  "sess-1")));
}

TEST_F(LoginStrategyTest, TheSdkStrategySendsNothingWithoutAUsableRow)
{
    struct SCase
    {
        const char* szName;
        int nRows;
        int nMatchRow;
        // A channel of -1 blocks the login even when the row's alias matches.
        int nMatchId;
        bool bRegister;
    };
    const SCase cases[] = {
        {"rows 1 to 4 only, no match", 4, 0, 0, false},
        {"matching row with channel -1", 6, 3, -1, false},
        {"register: a match in a table shorter than 39 rows", 6, 3, 1003, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        AddChannels(c.nRows, c.nMatchRow, c.nMatchId);
        SdkStrategy();
        if (c.bRegister)
            Facade().RegisterLoginUser(m_strUser, m_strPassword, m_strVersion, m_strEmail);
        else
            Facade().LoginServer(m_strUser, m_strPassword, m_strVersion);
        EXPECT_TRUE(Logins().empty());
        // The strategy gives up silently here: no frame and no message, unlike the offline case
        // below, which ends with 113.
        EXPECT_EQ(MessageType(), 0);
    }

    // Register scans all 39 rows: the last match counts.
    AddChannels(39, 39, 1039);
    // Now two of the 39 rows match, 3 and 39.
    AddRecord<CSDKChannel>(TABLE_SDK_CHANNEL, 3)->SetAlias("official");
    SdkStrategy();
    Facade().RegisterLoginUser(m_strUser, m_strPassword, m_strVersion, m_strEmail);
    const std::vector<std::pair<unsigned, Bytes>> logins = Logins();
    ASSERT_EQ(logins.size(), 1u);
    // Registering through the SDK strategy goes out as 52, the same id as its login.
    EXPECT_EQ(logins[0].first, 52u);

    // Without network: text 113, nothing sent.
    Server().ClearFrames();
    engine::DesktopAppPlatform::Settings offline;
    offline.bNetActive = false;
    UsePlatform(offline);
    Facade().LoginServer(m_strUser, m_strPassword, m_strVersion);
    EXPECT_EQ(MessageType(), 113);
    // This holds only because the frames were cleared above; the earlier 52 would otherwise still
    // be listed.
    EXPECT_TRUE(Logins().empty());
}

TEST_F(LoginStrategyTest, AGuestOfTheServerStrategyLogsInWithTheUuidAndTheBuiltPassword)
{
    ASSERT_EQ(GuestPassword().size(), 6u);
    EXPECT_EQ(GuestPassword().find_first_not_of("0123456789"), std::string::npos);
    Facade().ChangeStrategy(EStrategy_ServerUser);
    Facade().AnonymityLogin(m_strVersion, "device-uuid");
    Facade().LoginServer(m_strUser, m_strPassword, m_strVersion);
    Server().WaitForFrames(4, 3000);
    const std::vector<std::pair<unsigned, Bytes>> logins = Logins();
    ASSERT_EQ(logins.size(), 2u);
    const std::string uuid = Platform().GetUUID();
    EXPECT_EQ(logins[0].first, 39u);
    // The platform's uuid comes first, then the uuid passed to AnonymityLogin in the place of the
    // user name, then the built password.
    EXPECT_EQ(logins[0].second, Bytes(Body().Text(uuid).Text("device-uuid").Text(GuestPassword())));
    EXPECT_EQ(logins[1].second, Bytes(Body().Text(uuid).Text("user").Text("pass")));
    // The guest password travels in the frame but must not show up in any log line.
    for (const std::string& strLine : LogLines())
        EXPECT_EQ(strLine.find(GuestPassword()), std::string::npos) << strLine;
}

TEST_F(LoginStrategyTest, TheAccountServiceStrategyLogsInWith41AndBindsWith43)
{
    // This strategy takes its channel from the config table, not from the SDK rows: the text "77"
    // arrives in the body as the integer 77.
    AddRecord<CConfigInfo>(TABLE_CHANNEL_CONFIG, 1)->SetInfo("77");
    const std::string uuid = Platform().GetUUID();
    const std::string dev = Platform().GetUniqueIdentifier();
    const std::string ip = Platform().GetIpAddress();
    Facade().ChangeStrategy(EStrategy_Tavrune);
    Facade().LoginServer(m_strUser, m_strPassword, m_strVersion);
    std::string strIgnored = "ignored";
    Facade().LoginBind(m_strUser, m_strPassword, m_strVersion, strIgnored);
    Server().WaitForFrames(4, 3000);
    const std::vector<std::pair<unsigned, Bytes>> logins = Logins();
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[0].first, 41u);
    EXPECT_EQ(logins[0].second,
              Bytes(Body().Text(uuid).Text("user").Text("pass").I(0).Text(dev).I(2).I(77).Text(ip)));
    EXPECT_EQ(logins[1].first, 43u);
    // Binding repeats the login body under another id, and the fourth argument, "ignored", is not
    // part of it.
    EXPECT_EQ(logins[1].second,
              Bytes(Body().Text(uuid).Text("user").Text("pass").I(0).Text(dev).I(2).I(77).Text(ip)));
    EXPECT_TRUE(Player().IsGuest());
}

} // namespace
