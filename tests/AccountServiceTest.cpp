/*
 * Runs registration, guest login and password change of the Tavrune strategy against a loopback
 * account service. The fixture writes the service's addresses, formats and keys into the config
 * tables, and the service decodes each request, recomputes its signature and answers with the body
 * a test has chosen. The client's reply callback runs when the test pumps it, and its outcome is
 * read as a message text, a prompt or a login frame on the loopback game server. The recorded
 * requests and the reply body are shared with the HTTP handler and guarded by m_mutex. A test
 * therefore sets the reply, sends, pumps and then checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/LoginFixture.h"
#include "devserver/LoopbackHttpServer.h"

#include "engine/HttpClient.h"
#include "engine/UserDefault.h"

#include "Net/NetMessageCache.h"
#include "Support/DataPacket.h"
#include "Support/MD5.h"
#include "game/GameLogicMgr.h"
#include "login/GuestPassword.h"
#include "login/LoginLogic.h"
#include "login/TavruneStrategy.h"
#include "tables/ConfigInfo.h"
#include "tables/GameConfigMgr.h"

// Login strategy 1 against a loopback account service that checks the signatures and
// decodes the query and the form body the way a web server does.

namespace
{
using Request = testsupport::LoopbackHttpServer::Request;
using Reply = testsupport::LoopbackHttpServer::Reply;

// Both keys are used twice, in the config records that the client signs with and in Serve, which
// recomputes the signature. The two sides have to agree or each request is answered 999.
const char ACCOUNT_KEY[] = "acc-key";
const char PASSWORD_KEY[] = "pw-key";

// Returns 0 to 15, or -1 for a character that is no hex digit: 'F' gives 70 - 65 + 10 = 15.
// DecodeForm relies on the -1 to leave a malformed escape as it is.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// application/x-www-form-urlencoded, as a server decodes it ("+" is a space).
std::map<std::string, std::string> DecodeForm(const std::string& strText)
{
    std::map<std::string, std::string> mapValues;
    size_t nPos = 0;
    // The position moves to one past each '&' or past the end, so the loop also ends for empty
    // text, after one round that stores nothing.
    while (nPos <= strText.size())
    {
        size_t nEnd = strText.find('&', nPos);
        if (nEnd == std::string::npos)
            nEnd = strText.size();
        // Pairs are split before decoding, so an escaped %26 or %3D stays inside its value.
        // Decoding first would let a value break into extra fields.
        const std::string strPair = strText.substr(nPos, nEnd - nPos);
        const size_t nEq = strPair.find('=');
        std::string strDecoded[2];
        // Without '=' the whole piece is the name and the value is empty. With several, the first
        // one splits and the others belong to the value.
        const std::string strParts[2] = {strPair.substr(0, nEq),
                                         nEq == std::string::npos ? "" : strPair.substr(nEq + 1)};
        for (int i = 0; i < 2; ++i)
        {
            const std::string& s = strParts[i];
            for (size_t k = 0; k < s.size(); ++k)
            {
                // For example "p+w%2B%25" becomes "p w+%": '+' is a space, %2B is 2 * 16 + 11 =
                // 43, a plus sign, and %25 is 37, a percent sign. An escape cut off at the end,
                // such as "%4", is copied as plain text.
                if (s[k] == '+')
                    strDecoded[i] += ' ';
                else if (s[k] == '%' && k + 2 < s.size() && HexValue(s[k + 1]) >= 0 &&
                         HexValue(s[k + 2]) >= 0)
                {
                    strDecoded[i] += static_cast<char>(HexValue(s[k + 1]) * 16 + HexValue(s[k + 2]));
                    k += 2;
                }
                else
                    strDecoded[i] += s[k];
            }
        }
        // A piece without a name is dropped, and a repeated name keeps its last value.
        if (!strDecoded[0].empty())
            mapValues[strDecoded[0]] = strDecoded[1];
        nPos = nEnd + 1;
    }
    return mapValues;
}

class AccountServiceTest : public testsupport::LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        for (int nText : {63, 64, 113, 143})
            AddText(nText, "text " + std::to_string(nText));
        for (int nPrompt : {52, 53, 54, 55, 56})
            AddPrompt(nPrompt);
        // The server comes before the records below, because its url() supplies the addresses
        // stored in them.
        m_pHttp.reset(
            new testsupport::LoopbackHttpServer([this](const Request& request) { return Serve(request); }));
        AddRecord<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_AccountUrlFormat)
            ->SetInfo(m_pHttp->url("/account?user=%s&password=%s&sign=%s"));
        AddRecord<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_AccountKey)->SetInfo(ACCOUNT_KEY);
        // Three values joined without separators, matching the user, password and key that Serve
        // hashes for a GET request.
        AddRecord<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_AccountSignFormat)->SetInfo("%s%s%s");
        AddRecord<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_PasswordUrl)
            ->SetInfo(m_pHttp->url("/password"));
        // The extra field travels in the body but is not part of the text that Serve hashes, which
        // is user, old, new and key.
        AddRecord<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_PasswordBodyFormat)
            ->SetInfo("user=%s&old=%s&new=%s&extra=%s&sign=%s");
        AddRecord<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_PasswordKey)->SetInfo(PASSWORD_KEY);
        Facade().ChangeStrategy(EStrategy_Tavrune);
    }

    void TearDown() override
    {
        // The client is destroyed while the server member still exists and before the base fixture
        // is taken down.
        engine::HttpClient::destroyInstance();
        LoginTest::TearDown();
    }

    static CLoginLogic& Facade() { return *CGameLogicMgr::m_pInstance->GetLoginLogic(); }

    // The service: a request whose signature does not match the decoded values is
    // answered 999, one that matches with the test's reply body.
    Reply Serve(const Request& request)
    {
        // Held for the whole request, since both the recorded values and the reply body are shared
        // with the test.
        std::lock_guard<std::mutex> lock(m_mutex);
        Reply reply;
        std::map<std::string, std::string> mapValues;
        std::string strExpected;
        // Account requests carry their values in the query of a GET; any other method is taken as
        // a password change with its values in the body.
        if (request.strMethod == "GET")
        {
            const size_t nQuery = request.strTarget.find('?');
            mapValues = DecodeForm(nQuery == std::string::npos ? "" : request.strTarget.substr(nQuery + 1));
            strExpected = MD5(mapValues["user"] + mapValues["password"] + ACCOUNT_KEY).toString();
        }
        else
        {
            mapValues = DecodeForm(request.strBody);
            strExpected =
                MD5(mapValues["user"] + mapValues["old"] + mapValues["new"] + PASSWORD_KEY).toString();
        }
        // The values are recorded before the signature is judged, so LastSeen also shows a request
        // that was answered 999.
        m_vecSeen.push_back(mapValues);
        // A request without a sign field compares an empty string with the hash and is answered
        // 999 too.
        reply.strBody = mapValues["sign"] == strExpected ? m_strReply : "999";
        return reply;
    }

    void SetReply(const std::string& strBody)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strReply = strBody;
    }

    // Frames until the service's reply has been handled.
    void PumpReply()
    {
        // Rounds without a finished request add nothing, so pumping goes on until a callback has
        // run. Checks placed before this would see the state from before the reply.
        size_t nRun = 0;
        ASSERT_TRUE(PumpUntil(
            [&nRun]()
            {
                nRun += engine::HttpClient::getInstance()->runPendingCallbacks();
                return nRun > 0;
            }));
    }

    // The message ids of the login requests that reached the game server (37 left out).
    std::vector<unsigned> Logins()
    {
        std::vector<unsigned> vIds;
        // Two frames allow for a 37 and the login request. The callers compare the list
        // themselves, so nothing fails here when fewer arrive.
        Server().WaitForFrames(2, 300);
        for (const CLoopbackGameServer::SFrame& frame : Server().GetFrames())
            if (frame.nMsgId != 37)
                vIds.push_back(frame.nMsgId);
        return vIds;
    }

    // Returns a copy made under the lock, or an empty map before the first request, so callers can
    // index it freely while the server runs.
    std::map<std::string, std::string> LastSeen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_vecSeen.empty() ? std::map<std::string, std::string>() : m_vecSeen.back();
    }

    std::unique_ptr<testsupport::LoopbackHttpServer> m_pHttp;
    std::mutex m_mutex;
    // The accepting reply is the default, so a test that does not call SetReply gets a successful
    // registration.
    std::string m_strReply = "1";
    std::vector<std::map<std::string, std::string>> m_vecSeen;
    // Sent without escaping, this name would be read as user "a" plus a second sign field. The
    // password beside it holds a space, '+' and '%', which change when escaping is missing or done
    // twice.
    std::string m_strUser = "a&sign=x";
    std::string m_strPassword = "p w+%";
    std::string m_strVersion = "1.0.0.0";
    std::string m_strEmail = "a@b.c";
};

TEST_F(AccountServiceTest, RegisterRepliesShowTheirTextAndOnlySuccessLogsIn)
{
    struct Case
    {
        std::string strBody;
        int nText;
        bool bLogin;
    };
    // Codes 306 and 307 share text 63 and an unknown code falls back to 143. An empty body gives
    // 113, the text that the test without a network expects as well.
    const Case cases[] = {{"1", 0, true},     {"301", 64, false}, {"306", 63, false},
                          {"307", 63, false}, {"", 113, false},   {"42", 143, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("body \"" + c.strBody + "\"");
        SetReply(c.strBody);
        Server().ClearFrames();
        Facade().RegisterLoginUser(m_strUser, m_strPassword, m_strVersion, m_strEmail);
        PumpReply();
        // The box keeps its last prompt: the accepting cases come first, before any box.
        EXPECT_EQ(MessageType(), c.nText);
        // The 41 goes to the game server after the account service has accepted, so a rejected
        // registration must leave the list empty.
        EXPECT_EQ(Logins(), c.bLogin ? std::vector<unsigned>{41} : std::vector<unsigned>{});
    }
}

TEST_F(AccountServiceTest, GuestRepliesOfAnExistingAccountLogInAndAnEmptyBodyFails)
{
    struct Case
    {
        std::string strBody;
        int nText;
        bool bLogin;
    };
    // Differs from registration in two rows: 301 logs the guest in instead of showing 64, and an
    // empty body gives 143 instead of 113.
    const Case cases[] = {
        {"1", 0, true}, {"301", 0, true}, {"306", 63, false}, {"", 143, false}, {"7", 143, false}};
    std::string strUuid = "dev-uuid";
    for (const Case& c : cases)
    {
        SCOPED_TRACE("body \"" + c.strBody + "\"");
        SetReply(c.strBody);
        Server().ClearFrames();
        Facade().AnonymityLogin(m_strVersion, strUuid);
        PumpReply();
        EXPECT_EQ(MessageType(), c.nText);
        EXPECT_EQ(Logins(), c.bLogin ? std::vector<unsigned>{41} : std::vector<unsigned>{});
    }
    // The guest's account name is built from the device id, so "dev-uuid" arrives as the part
    // before the '@'.
    EXPECT_EQ(LastSeen()["user"], "dev-uuid@" + GuestMailDomain());
    EXPECT_EQ(LastSeen()["password"], GuestPassword());
    // The stored guest mark is still 1 although the last three replies were refusals.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("Anonymity"), 1);
}

TEST_F(AccountServiceTest, ValuesWithUrlCharactersReachTheServiceExactlyAndSigned)
{
    Facade().RegisterLoginUser(m_strUser, m_strPassword, m_strVersion, m_strEmail);
    PumpReply();
    EXPECT_EQ(LastSeen()["user"], m_strUser);
    EXPECT_EQ(LastSeen()["password"], m_strPassword);
    EXPECT_EQ(Logins(), std::vector<unsigned>{41}); // the signature matched: the service said 1
    EXPECT_GE(UI().m_nWaitShows, 1);

    // Adds '=' to the characters tried so far, this time in a form body instead of a query.
    std::string strNew = "n&ew=1 +";
    Facade().ModifyPassword(m_strUser, m_strPassword, strNew, m_strVersion);
    SetReply(R"({"result": "1"})");
    PumpReply();
    EXPECT_EQ(LastSeen()["user"], m_strUser);
    EXPECT_EQ(LastSeen()["old"], m_strPassword);
    EXPECT_EQ(LastSeen()["new"], strNew);
    EXPECT_EQ(LastSeen()["extra"], "");
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"prompt 56"});
}

TEST_F(AccountServiceTest, PasswordChangeRepliesShowTheirPromptAndNonJsonShowsNothing)
{
    // A prompt needs a JSON object whose "result" is a string. The number 1, a missing key, an
    // array, plain text and an empty body show nothing, while the unknown code "9" shows the
    // general prompt 55.
    const std::pair<std::string, std::vector<std::string>> cases[] = {{R"({"result": "1"})", {"prompt 56"}},
                                                                      {R"({"result": "102"})", {"prompt 52"}},
                                                                      {R"({"result": "103"})", {"prompt 53"}},
                                                                      {R"({"result": "401"})", {"prompt 54"}},
                                                                      {R"({"result": "9"})", {"prompt 55"}},
                                                                      {"1", {}},
                                                                      {R"({"other": "1"})", {}},
                                                                      {R"({"result": 1})", {}},
                                                                      {"", {}},
                                                                      {R"(["result"])", {}}};
    std::string strOld = "oldpass1";
    std::string strNew = "newpass1";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        SetReply(c.first);
        Facade().ModifyPassword(m_strUser, strOld, strNew, m_strVersion);
        PumpReply();
        // The expected list holds the prompts of this one reply, so they are taken once in each
        // round before the next request is sent.
        EXPECT_EQ(TakePrompts(), c.second);
    }
}

TEST_F(AccountServiceTest, AnOpenServiceRequestLeavesTheLoadFailPanelNothingToResend)
{
    CNetMessageCache* pCache = CGameLogicMgr::m_pInstance->GetNetMessageCache();
    DataPacket kept;
    // Stands for a game request waiting to be resent; its id and two bytes just have to make a
    // packet that the cache accepts.
    kept.m_nMsgId = 59;
    const unsigned char body[2] = {1, 2};
    kept.m_Body.write(body, 2);
    std::string strUuid = "dev-uuid";
    std::string strNew = "newpass1";
    // The three calls that go to the account service, wrapped so that the same check runs on each.
    const std::function<void()> sends[] = {
        [&] { Facade().RegisterLoginUser(m_strUser, m_strPassword, m_strVersion, m_strEmail); },
        [&] { Facade().AnonymityLogin(m_strVersion, strUuid); },
        [&] { Facade().ModifyPassword(m_strUser, m_strPassword, strNew, m_strVersion); }};
    for (const auto& send : sends)
    {
        // Filled again in each round, because the send before it is expected to have cleared the
        // resend flag.
        ASSERT_TRUE(pCache->CopyDataPacket(&kept, EConnectType_None));
        pCache->SetResendFlag(true);
        const int nWaits = UI().m_nWaitShows;
        send();
        // Read before the reply is pumped: the flag has to fall when the request is sent, not when
        // it is answered.
        EXPECT_FALSE(pCache->GetResendFlag());
        EXPECT_EQ(UI().m_nWaitShows, nWaits + 1);
        // Finishes this request so that its callback does not run during the next round and get
        // counted there.
        PumpReply();
    }
}

TEST_F(AccountServiceTest, NoNetworkShowsText113AndSendsNothing)
{
    engine::DesktopAppPlatform::Settings settings;
    settings.bNetActive = false;
    UsePlatform(settings);
    // The strategy is selected again after the platform has been replaced, so the calls below run
    // with the inactive network in place.
    Facade().ChangeStrategy(EStrategy_Tavrune);
    std::string strNew = "newpass1";
    Facade().ModifyPassword(m_strUser, m_strPassword, strNew, m_strVersion);
    // No pumping is needed, as the message appears during the call itself.
    EXPECT_EQ(MessageType(), 113);
    Facade().RegisterLoginUser(m_strUser, m_strPassword, m_strVersion, m_strEmail);
    EXPECT_EQ(MessageType(), 113);
    // Counts connections rather than requests, so even one that was opened and left unused would
    // fail the test.
    EXPECT_EQ(m_pHttp->connectionCount(), 0);
}

} // namespace
