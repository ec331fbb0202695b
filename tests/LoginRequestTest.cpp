/*
 * Sends login requests through CLoginSend and compares the frames the loopback server captured,
 * byte for byte, with bodies spelled out in the tests. The fixture pins the address and channel
 * that go into those bodies and reads the device ids back from the platform it installed. One
 * table-driven test sends its requests in a fixed order, because the connection number is carried
 * from case to case. The other tests check that refused names leave no frame and no key behind,
 * and that passwords stay out of the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/UserDefault.h"

#include "support/LoginFixture.h"

#include "Net/NetLogic.h"
#include "Net/NetMessageCache.h"
#include "UI/login/CreatePlayerUI.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "login/LoginSend.h"
#include "tables/ConfigInfo.h"

// The login requests over the loopback game server: bodies, connect modes, the resend copy,
// the wait panel, the request sent before each one and the remembered account.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using testsupport::Body;

// Pinned so the expected bodies can name them: IP reaches the requests through the platform
// settings, CHANNEL through a channel config record.
const char* const IP = "10.1.2.3";
const int CHANNEL = 77;

class LoginRequestTest : public testsupport::LoginTest
{
protected:
    // The base fixture comes up before the platform is replaced, and the ids are read last so they
    // come from the platform the requests will see. The channel is stored as the text "77" and is
    // expected back in the bodies as an integer.
    void SetUp() override
    {
        LoginTest::SetUp();
        engine::DesktopAppPlatform::Settings settings;
        settings.strIpAddress = IP;
        UsePlatform(settings);
        AddRecord<CConfigInfo>(TABLE_CHANNEL_CONFIG, 1)->SetInfo(std::to_string(CHANNEL));
        m_strUuid = Platform().GetUUID();
        m_strDevice = Platform().GetUniqueIdentifier();
    }

    // Static, so the lambdas in the case table can call it without capturing the fixture.
    static CLoginSend* Send() { return CGameNetMgr::m_pInstance->GetLoginSend(); }
    static engine::UserDefault* Store() { return engine::UserDefault::getInstance(); }
    // Expected body of request 37, which goes out by itself in the version check and ahead of the
    // login requests.
    Body Version() const { return Body().Text(m_strUuid).Text("0.0.0.0"); }

    std::string m_strUuid;
    std::string m_strDevice;
};

TEST_F(LoginRequestTest, EachRequestGoesOutWithItsBodyModeFlagsAndKeys)
{
    struct SCase
    {
        const char* szName;
        std::function<bool()> send;
        // The frames in order: the request before, then the request.
        std::vector<std::pair<unsigned, Bytes>> frames;
        bool bFreshConnection; // the first frame opens a connection of its own
        // Expected resend flag of the message cache after the send. Of these cases only login 39
        // leaves it set, and after login 41, the next one, it must be down again.
        bool bKept;
        // Shows counted for this case alone, as the counter is zeroed before the send. The two
        // links and the bare version check expect 0, the others 1.
        int nWaitShows;
        // The values expected in the store afterwards. An empty list leaves the keys unchecked for
        // that case.
        std::vector<std::pair<const char*, const char*>> keys; // user name key, password key
    };
    const std::string& uuid = m_strUuid;
    const std::string& dev = m_strDevice;
    // Some arguments are missing from the expected bodies on purpose: "third" in login 39, "9.9"
    // in login 41 and "plat" in login 52 must not be sent there. Role name 40 is led by the game
    // link 38 instead of the version check. The device type case has to follow a case that leaves
    // a connection open, because it expects to reuse it.
    const SCase cases[] = {
        {"game link",
         [] { return Send()->SendLink(EConnectType_New); },
         {{38, Body().Text(uuid)}},
         true,
         false,
         0,
         {}},
        {"world link",
         [] { return Send()->SendWorldLink(EConnectType_New); },
         {{5002, Body().Text(uuid)}},
         true,
         false,
         0,
         {}},
        {"version check", [] { return Send()->SendVersionCheck(); }, {{37, Version()}}, true, false, 0, {}},
        {"login 39",
         [] { return Send()->SendLoginGame("alice", "pw-a", "third"); },
         {{37, Version()}, {39, Body().Text(uuid).Text("alice").Text("pw-a")}},
         true,
         true,
         1,
         {{"alice", "pw-a"}}},
        {"login 41",
         [] { return Send()->SendLoginGame_Tavrune("bob", "pw-b", "9.9", 0, "dev-41", 2); },
         {{37, Version()},
          {41, Body().Text(uuid).Text("bob").Text("pw-b").I(0).Text("dev-41").I(2).I(CHANNEL).Text(IP)}},
         true,
         false,
         1,
         {{"bob", "pw-b"}}},
        {"login 52",
         [] { return Send()->SendLoginGame_TavruneSDK("carol", "pw-c", "sess-52", 1005, "plat", 0, 2); },
         {{37, Version()},
          {52, Body().Text(uuid).Text("carol").Text("pw-c").I(0).Text(dev).I(2).I(1005).Text(IP).Text(
                   "sess-52")}},
         true,
         false,
         1,
         {{"carol", "pw-c"}}},
        {"login 44",
         [] { return Send()->SendLoginGame_SDK("erin", 9, "sess-44"); },
         {{37, Version()},
          {44, Body().Text(uuid).Text("erin").Text(dev).Text(IP).Text("sess-44").I(9).Text(IP)}},
         true,
         false,
         1,
         {}},
        {"login 45",
         [] { return Send()->SendLoginGame_91("sess-45", "fred"); },
         {{37, Version()}, {45, Body().Text(uuid).Text("fred").Text("sess-45").I(CHANNEL).Text(IP)}},
         true,
         false,
         1,
         {}},
        {"login 46",
         [] { return Send()->SendLoginGame_iTools("gina", 5, "sess-46", "acc-46"); },
         {{37, Version()},
          {46, Body().Text(uuid).Text("gina").Text(dev).Text(IP).Text("sess-46").I(5).Text("acc-46")}},
         true,
         false,
         1,
         {}},
        {"login 47",
         [] { return Send()->SendLoginGame_XY("hal", "sess-47"); },
         {{37, Version()},
          {47, Body().Text(uuid).Text("hal").Text(dev).Text(IP).Text("sess-47").I(CHANNEL).Text(IP)}},
         true,
         false,
         1,
         {}},
        {"login 48",
         [] { return Send()->SendLoginGame_Tb("ida", "sess-48"); },
         {{37, Version()},
          {48, Body().Text(uuid).Text("ida").Text(dev).Text(IP).Text("sess-48").I(CHANNEL).Text(IP)}},
         true,
         false,
         1,
         {}},
        {"login 49",
         [] { return Send()->SendLoginGame_PP("token-49"); },
         {{37, Version()}, {49, Body().Text(uuid).Text("token-49").Text(dev).Text(IP).I(CHANNEL).Text(IP)}},
         true,
         false,
         1,
         {}},
        {"login 50",
         [] { return Send()->SendLoginGame_KY("sess-50"); },
         {{37, Version()}, {50, Body().Text(uuid).Text(dev).Text(IP).Text("sess-50").I(CHANNEL).Text(IP)}},
         true,
         false,
         1,
         {}},
        {"role name 40",
         [] { return Send()->SendCreateName("Zed", EPlayerType_Hero2); },
         {{38, Body().Text(uuid)}, {40, Body().Text("Zed").U16(2).Text(IP)}},
         true,
         false,
         1,
         {}},
        {"device type 51",
         [] { return Send()->SendLoginDeviceType(); },
         {{51, Body().Text("Android")}},
         false,
         false,
         1,
         {}},
    };
    // Starts at 0, so the first case needs a connection number of 1 or more to count as fresh.
    int nLastConnection = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // Drops the frames of the case before, so that the frame count and index 0 belong to this
        // one.
        Server().ClearFrames();
        UI().m_nWaitShows = 0;
        ASSERT_TRUE(c.send());
        const std::vector<CLoopbackGameServer::SFrame> frames = Frames(c.frames.size());
        // Stops the test here, because both lists are indexed with the same i below and frames[0]
        // is read after the loop.
        ASSERT_EQ(frames.size(), c.frames.size());
        for (size_t i = 0; i < frames.size(); ++i)
        {
            EXPECT_EQ(frames[i].nMsgId, c.frames[i].first) << i;
            EXPECT_EQ(frames[i].body, c.frames[i].second) << i;
            // Everything after the first frame rides on its connection.
            EXPECT_EQ(frames[i].nConnection, frames[0].nConnection) << i;
        }
        if (c.bFreshConnection)
            EXPECT_GT(frames[0].nConnection, nLastConnection);
        else
            EXPECT_EQ(frames[0].nConnection, nLastConnection);
        nLastConnection = frames.back().nConnection;
        EXPECT_EQ(CGameLogicMgr::m_pInstance->GetNetMessageCache()->GetResendFlag(), c.bKept);
        EXPECT_EQ(UI().m_nWaitShows, c.nWaitShows);
        for (const auto& key : c.keys)
        {
            EXPECT_EQ(Store()->getStringForKey("UserName"), key.first);
            EXPECT_EQ(Store()->getProtectedStringForKey("Password"), key.second);
            // Reading the key without the protected getter must not reveal the password, as it
            // would if it were stored in plain text.
            EXPECT_EQ(Store()->getStringForKey("Password").find(key.second), std::string::npos);
        }
    }
    // The bind keeps its account apart until the server confirms it.
    Server().ClearFrames();
    // Read from the store instead of spelled out, so the check below depends only on the bind and
    // not on which case wrote the name last.
    const std::string strUser = Store()->getStringForKey("UserName");
    ASSERT_TRUE(Send()->SendBindGame("uuid-43", "dave", "pw-d", "fourth"));
    const std::vector<CLoopbackGameServer::SFrame> frames = Frames(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].nMsgId, 43u);
    // The body opens with the id passed to the call, "uuid-43", while the device id further on is
    // the platform's.
    EXPECT_EQ(frames[1].body, Bytes(Body()
                                        .Text("uuid-43")
                                        .Text("dave")
                                        .Text("pw-d")
                                        .I(0)
                                        .Text(m_strDevice)
                                        .I(2)
                                        .I(CHANNEL)
                                        .Text(IP)));
    EXPECT_EQ(Store()->getStringForKey("UserNameTemp"), "dave");
    EXPECT_EQ(Store()->getProtectedStringForKey("PasswordTemp"), "pw-d");
    EXPECT_EQ(Store()->getStringForKey("UserName"), strUser);
}

// Tests the limits from both sides: 0 and 1024 bytes are refused with a false return, 1 and 1023
// bytes go out. The keys are filled beforehand, so a refused login that stored its account before
// checking the length would show.
TEST_F(LoginRequestTest, NamesOutsideOneTo1023BytesSendNothingAndChangeNoKey)
{
    Store()->setStringForKey("UserName", "kept");
    Store()->setProtectedStringForKey("Password", "kept-pw");
    const std::string strLong(1024, 'n');
    EXPECT_FALSE(Send()->SendLoginGame("", "pw", ""));
    EXPECT_FALSE(Send()->SendLoginGame(strLong, "pw", ""));
    EXPECT_FALSE(Send()->SendCreateName("", EPlayerType_Hero0));
    EXPECT_FALSE(Send()->SendCreateName(strLong, EPlayerType_Hero0));
    EXPECT_EQ(Store()->getStringForKey("UserName"), "kept");
    EXPECT_EQ(Store()->getProtectedStringForKey("Password"), "kept-pw");

    // A one-byte name and one of 1023 bytes go out; nothing went out before them.
    ASSERT_TRUE(Send()->SendCreateName("Z", EPlayerType_Hero1));
    ASSERT_TRUE(Send()->SendLoginGame(std::string(1023, 'u'), "pw", ""));
    // Two accepted requests with one leading frame each make four. A frame from a refused call
    // would come first and upset the order 38, 40, 37, 39.
    const std::vector<CLoopbackGameServer::SFrame> frames = Frames(4);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].nMsgId, 38u);
    EXPECT_EQ(frames[1].nMsgId, 40u);
    EXPECT_EQ(frames[2].nMsgId, 37u);
    EXPECT_EQ(frames[3].nMsgId, 39u);
    EXPECT_EQ(Store()->getStringForKey("UserName"), std::string(1023, 'u'));
}

// The three passwords share the prefix "secret-pw", so one search per log line covers them all.
TEST_F(LoginRequestTest, NoLogLineHoldsAPasswordOrABody)
{
    ASSERT_TRUE(Send()->SendLoginGame("alice", "secret-pw-39", ""));
    ASSERT_TRUE(Send()->SendLoginGame_TavruneSDK("carol", "secret-pw-52", "sess", 1, "p", 0, 2));
    ASSERT_TRUE(Send()->SendBindGame("u", "dave", "secret-pw-43", ""));
    // Three requests of two frames each. The result is dropped; the call collects the traffic
    // before the log is read.
    Frames(6);
    for (const std::string& strLine : LogLines())
        EXPECT_EQ(strLine.find("secret-pw"), std::string::npos) << strLine;
}

} // namespace
