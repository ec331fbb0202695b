/*
 * Exercises the loopback server, the world file loader and the development server from outside,
 * over real sockets and real files. RawClient sends frames and gathers replies until the
 * connection falls quiet, which is also how the tests establish that a request got no answer. The
 * world file is checked against the sample tables, so an id changed in one must be changed in the
 * other. In the game tests the server keeps state between requests: a fight must be begun with 58
 * before 59 or 60 can end it, and stamina and stars carry over to later checks.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "devserver/DevGameServer.h"
#include "devserver/DevWorld.h"
#include "devserver/LoopbackGameServer.h"

// The loopback game server's reply handler and the development server's world file and game
// protocol, spoken by a plain socket (the client's own road runs in MainRoadTest).

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using testsupport::Body;

const std::string WORLD_FILE = std::string(TEST_SOURCE_DIR) + "/tools/devserver.world";

// The casts keep a first byte of 0x80 or more from being shifted into the sign bit of an int.
unsigned BigEndian(const unsigned char* p)
{
    return (static_cast<unsigned>(p[0]) << 24) | (static_cast<unsigned>(p[1]) << 16) |
           (static_cast<unsigned>(p[2]) << 8) | p[3];
}

// A raw client of the game protocol: sends frames, reads the reply frames' ids and bodies.
class RawClient
{
public:
    // A constructor cannot return a failure, so the outcome is kept for Connected(), which a test
    // should assert before it sends.
    explicit RawClient(int nPort)
    {
        m_nFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<unsigned short>(nPort));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_bConnected = connect(m_nFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    }
    ~RawClient() { close(m_nFd); }
    bool Connected() const { return m_bConnected; }

    void Send(unsigned nId, const Bytes& body)
    {
        const Bytes frame = CLoopbackGameServer::MakeFrame(nId, body);
        // MSG_NOSIGNAL turns a connection closed by the peer into a failed send; without it
        // SIGPIPE would end the whole test program. A failed ASSERT leaves only Send, and the
        // calling test runs on.
        ASSERT_EQ(static_cast<ssize_t>(frame.size()), send(m_nFd, frame.data(), frame.size(), MSG_NOSIGNAL));
    }
    // The frames that arrive until nothing came for nQuietMs.
    std::vector<std::pair<unsigned, Bytes>> Receive(int nQuietMs = 300)
    {
        // The quiet time starts anew after each chunk, so a call takes at least nQuietMs unless
        // the connection ends. Too short a wait could mistake a slow reply for none.
        std::vector<std::pair<unsigned, Bytes>> vFrames;
        pollfd pfd{m_nFd, POLLIN, 0};
        while (poll(&pfd, 1, nQuietMs) > 0)
        {
            unsigned char chunk[65536];
            const ssize_t nRead = recv(m_nFd, chunk, sizeof(chunk), 0);
            // A closed socket stays readable, so without this exit poll would return at once for
            // ever.
            if (nRead <= 0)
                break;
            // TCP keeps no frame boundaries: one chunk may hold several frames or part of one. An
            // unfinished frame stays in m_pending for the next chunk or the next call.
            m_pending.insert(m_pending.end(), chunk, chunk + nRead);
            // The size check comes first because the length can be read only once its four bytes
            // are there; 24 is the size of a frame with an empty body.
            while (m_pending.size() >= 24 && m_pending.size() >= BigEndian(m_pending.data()))
            {
                const unsigned nLength = BigEndian(m_pending.data());
                // The body lies between the 20-byte header and the 4-byte tail: a frame of 25
                // bytes yields the single byte at index 20.
                vFrames.emplace_back(BigEndian(m_pending.data() + 4),
                                     Bytes(m_pending.begin() + 20, m_pending.begin() + nLength - 4));
                m_pending.erase(m_pending.begin(), m_pending.begin() + nLength);
            }
        }
        return vFrames;
    }
    static std::vector<unsigned> Ids(const std::vector<std::pair<unsigned, Bytes>>& vFrames)
    {
        std::vector<unsigned> vIds;
        for (const auto& frame : vFrames)
            vIds.push_back(frame.first);
        return vIds;
    }

private:
    int m_nFd = -1;
    bool m_bConnected = false;
    Bytes m_pending;
};

// Body numbers are little-endian, unlike the frame header: 2C 01 00 00 gives 300. at() throws when
// the body is too short, which fails the test instead of reading past the end.
int IntAt(const Bytes& body, size_t nAt)
{
    uint32_t uValue = 0;
    for (int i = 3; i >= 0; --i)
        uValue = (uValue << 8) | body.at(nAt + static_cast<size_t>(i));
    return static_cast<int>(uValue);
}

// A sample table of res/Data: its rows by their first column, each row by column name.
class SampleTable
{
public:
    // The second line of a table names the columns and rows start at the third; the first line is
    // skipped. A file that cannot be opened gives an empty table, so the Has() checks then fail.
    explicit SampleTable(const std::string& strName)
    {
        std::ifstream file(std::string(TEST_SOURCE_DIR) + "/res/Data/" + strName + ".tab");
        std::string strLine;
        std::vector<std::string> vHeader;
        for (int nLine = 0; std::getline(file, strLine); ++nLine)
        {
            // With CRLF line ends the '\r' would otherwise stick to the last cell and to the last
            // column's name, and lookups by that name would miss.
            if (!strLine.empty() && strLine.back() == '\r')
                strLine.pop_back();
            std::vector<std::string> vCells;
            std::stringstream cells(strLine);
            for (std::string strCell; std::getline(cells, strCell, '\t');)
                vCells.push_back(strCell);
            if (nLine == 1)
                vHeader = vCells;
            if (nLine < 2 || vCells.empty() || vCells[0].empty())
                continue;
            std::map<std::string, std::string>& row = m_rows[vCells[0]];
            // Stops at the shorter of the two, so a row with fewer cells than the header just
            // lacks those columns.
            for (size_t i = 0; i < vCells.size() && i < vHeader.size(); ++i)
                row[vHeader[i]] = vCells[i];
        }
    }
    bool Has(int nId) const { return m_rows.count(std::to_string(nId)) != 0; }
    // An unknown row and an unknown column both give an empty string; use Has() first where the
    // difference matters.
    std::string Cell(int nId, const std::string& strColumn) const
    {
        auto it = m_rows.find(std::to_string(nId));
        if (it == m_rows.end() || it->second.count(strColumn) == 0)
            return std::string();
        return it->second.at(strColumn);
    }

private:
    std::map<std::string, std::map<std::string, std::string>> m_rows;
};

// EXPECT is used because ASSERT needs a function returning void. After a failed load the test
// therefore goes on with whatever the world holds.
devserver::SDevWorld SampleWorld()
{
    devserver::SDevWorld world;
    std::string strError;
    EXPECT_TRUE(devserver::LoadDevWorld(WORLD_FILE, world, strError)) << strError;
    return world;
}

} // namespace

TEST(LoopbackGameServerTest, TheReplyHandlerAnswersAFrameInOrderAndLeavesOthersUnanswered)
{
    CLoopbackGameServer server;
    std::vector<unsigned> vSeen;
    std::mutex mutex;
    server.SetHandler(
        [&](const CLoopbackGameServer::SFrame& frame)
        {
            // The lock lets the handler run on another thread than the test, which reads vSeen at
            // the end.
            std::lock_guard<std::mutex> lock(mutex);
            vSeen.push_back(frame.nMsgId);
            // An empty list means no reply at all, not an empty frame.
            if (frame.nMsgId != 7)
                return std::vector<Bytes>();
            return std::vector<Bytes>{CLoopbackGameServer::MakeFrame(70, frame.body),
                                      CLoopbackGameServer::MakeFrame(71, Body().I(2))};
        });
    // A script of its own still wins over the handler.
    server.SetReply(9, {CLoopbackGameServer::SStep::Write(CLoopbackGameServer::MakeFrame(90, Bytes()))});
    ASSERT_TRUE(server.Start());
    RawClient client(server.GetPort());
    ASSERT_TRUE(client.Connected());

    client.Send(7, Body().I(5));
    const auto vFrames = client.Receive();
    ASSERT_EQ((std::vector<unsigned>{70, 71}), RawClient::Ids(vFrames));
    EXPECT_EQ(Bytes(Body().I(5)), vFrames[0].second);
    EXPECT_EQ(Bytes(Body().I(2)), vFrames[1].second);

    client.Send(8, Bytes());
    EXPECT_TRUE(client.Receive().empty());
    client.Send(9, Bytes());
    EXPECT_EQ(std::vector<unsigned>{90}, RawClient::Ids(client.Receive()));
    // Frame 9 was answered by its script and did not reach the handler, yet it counts among the
    // three frames.
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ((std::vector<unsigned>{7, 8}), vSeen);
    EXPECT_EQ(3u, server.GetFrameCount());
}

TEST(LoopbackGameServerTest, ListensOnAFixedPortWhenGivenOne)
{
    // Starting without a port and stopping again yields a number that was free a moment ago, so
    // the test needs no hard-coded port.
    CLoopbackGameServer picked;
    ASSERT_TRUE(picked.Start());
    const int nPort = picked.GetPort();
    picked.Stop();
    CLoopbackGameServer fixed;
    ASSERT_TRUE(fixed.Start(CLoopbackGameServer::MODE_NORMAL, nPort));
    EXPECT_EQ(nPort, fixed.GetPort());
    // The port is still held by the running server, so a second Start on it must report failure.
    CLoopbackGameServer second;
    EXPECT_FALSE(second.Start(CLoopbackGameServer::MODE_NORMAL, nPort));
}

TEST(DevWorldTest, EveryIdOfTheWorldFileIsARowOfTheSampleTables)
{
    const devserver::SDevWorld world = SampleWorld();
    const SampleTable cards("carddata"), monsters("monsterdata"), stages("scenedate"), chapters("scenemap"),
        items("item"), levels("playerdate");
    EXPECT_TRUE(levels.Has(world.nLevel));
    for (const devserver::SDevCard& card : world.vCards)
        EXPECT_TRUE(cards.Has(card.nId)) << card.nId;
    for (const auto& place : world.vLineUp)
        EXPECT_TRUE(cards.Has(place.first)) << place.first;
    for (const devserver::SDevStage& stage : world.vStages)
    {
        // ASSERT, because the cells read below are empty for a missing row and std::stoi would
        // throw on them.
        ASSERT_TRUE(stages.Has(stage.nId)) << stage.nId;
        EXPECT_EQ(std::to_string(stage.nStamina), stages.Cell(stage.nId, "tili"));
        EXPECT_EQ(std::to_string(stage.nChapter), stages.Cell(stage.nId, "map"));
        // The bars around both the list and the id make whole ids match: without them 10 would be
        // found inside 101.
        EXPECT_NE(std::string::npos, ("|" + chapters.Cell(stage.nChapter, "sceneid") + "|")
                                         .find("|" + std::to_string(stage.nId) + "|"));
        // The player must be able to enter each stage from the start, by level and with stamina
        // for at least one fight.
        EXPECT_LE(std::stoi(stages.Cell(stage.nId, "lv")), world.nLevel);
        EXPECT_LE(stage.nStamina, world.nStamina);
        for (const auto& round : stage.vRounds)
            for (const auto& mob : round)
                EXPECT_TRUE(monsters.Has(mob.first)) << mob.first;
        // Zero stands for a stage without a drop, so there is no item row to look up.
        if (stage.nDropItem != 0)
        {
            EXPECT_TRUE(items.Has(stage.nDropItem)) << stage.nDropItem;
        }
    }
    // The HTTP port is the one the sample game configuration's server-list row names.
    EXPECT_EQ("http://127.0.0.1:" + std::to_string(world.nHttpPort) + "/serverlist.txt",
              SampleTable("GameConfig").Cell(37, "Text"));
}

TEST(DevWorldTest, ABadFileIsRefusedWithItsLine)
{
    const struct
    {
        const char* szText;
        const char* szError;
    } cases[] = {
        {"http_port 70000\n", ":1: http_port is not a port"},
        {"card 1001 x 3\n", ":1: card takes numbers"},
        {"gold -5\n", ":1: gold takes one amount"},
        {"round 101 2001 1\n", ":1: round of a stage not named before"},
        {"stage 101 1 6\nstage 101 1 6\n", ":2: stage 101 is named twice"},
        {"colour blue\n", ":1: unknown entry 'colour'"},
        {"http_port 1\n", ": needs http_port, game_port, player, a lineup and a stage"},
    };
    const std::string strPath = testing::TempDir() + "devworld_bad.world";
    for (const auto& c : cases)
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the loader opens the file. Each case overwrites the one before.
        std::ofstream(strPath) << c.szText;
        devserver::SDevWorld world;
        std::string strError;
        EXPECT_FALSE(devserver::LoadDevWorld(strPath, world, strError)) << c.szText;
        // Only a part of the message is compared, as other text may stand before the line number.
        EXPECT_NE(std::string::npos, strError.find(c.szError)) << strError;
    }
}

// Every test gets a new server and world, so stamina, stars and log lines do not pass from one
// test to another.
class DevGameServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pServer.reset(new devserver::CDevGameServer(SampleWorld(),
                                                      [this](const std::string& strLine)
                                                      {
                                                          // The server may log from a thread of its own while
                                                          // the test reads, so m_vLog is touched only under
                                                          // m_mutex.
                                                          std::lock_guard<std::mutex> lock(m_mutex);
                                                          m_vLog.push_back(strLine);
                                                      }));
        // Zero asks for free ports in place of the world's own, so the tests do not collide with a
        // running server; the real game port is read back below.
        ASSERT_TRUE(m_pServer->Start(0, 0));
        m_pClient.reset(new RawClient(m_pServer->GetGamePort()));
        ASSERT_TRUE(m_pClient->Connected());
    }
    // Swapping empties the log, so each call returns only the lines added since the last one.
    std::vector<std::string> TakeLog()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> vLog;
        vLog.swap(m_vLog);
        return vLog;
    }

    std::unique_ptr<devserver::CDevGameServer> m_pServer;
    std::unique_ptr<RawClient> m_pClient;
    std::mutex m_mutex;
    std::vector<std::string> m_vLog;
};

TEST_F(DevGameServerTest, ALoginAndAStageFightAreAnsweredFromTheWorld)
{
    RawClient& client = *m_pClient;
    // Neither 38 nor 37 gets a reply, and both must stay out of the log as well, which the last
    // check of this test confirms.
    client.Send(38, Bytes());
    client.Send(37, Body().Text("1.0.0"));
    EXPECT_TRUE(client.Receive().empty());
    client.Send(52, Body().Text("any session"));
    const auto vSeries = client.Receive();
    EXPECT_EQ((std::vector<unsigned>{30008, 30011, 30009, 30010, 30012, 30013, 30014, 30015}),
              RawClient::Ids(vSeries));
    client.Send(51, Body().I(1));
    EXPECT_EQ(std::vector<unsigned>{30008}, RawClient::Ids(client.Receive()));
    client.Send(127, Bytes{0});
    const auto vHelpers = client.Receive();
    ASSERT_EQ(std::vector<unsigned>{30089}, RawClient::Ids(vHelpers));
    EXPECT_EQ(Bytes(Body().I(0)), vHelpers[0].second);

    // The fight: its stage's rounds and the line-up, then the result with the stars won.
    client.Send(58, Body().Ints({101, 1}));
    const auto vParam = client.Receive();
    ASSERT_EQ(std::vector<unsigned>{30022}, RawClient::Ids(vParam));
    EXPECT_EQ(101, IntAt(vParam[0].second, 4));
    EXPECT_EQ(2, IntAt(vParam[0].second, 8));
    client.Send(59, Bytes(40, 0));
    const auto vWon = client.Receive();
    ASSERT_EQ(std::vector<unsigned>{30023}, RawClient::Ids(vWon));
    // Level twice, exp, stamina, gold (8 bytes), stamina seconds, stage, fights begun, stars.
    EXPECT_EQ(1200 + 60, IntAt(vWon[0].second, 8));
    EXPECT_EQ(42 - 6, IntAt(vWon[0].second, 12));
    EXPECT_EQ(5000000000ULL + 120, static_cast<uint32_t>(IntAt(vWon[0].second, 16)) |
                                       static_cast<uint64_t>(static_cast<uint32_t>(IntAt(vWon[0].second, 20)))
                                           << 32);
    EXPECT_EQ(101, IntAt(vWon[0].second, 28));
    EXPECT_EQ(3, IntAt(vWon[0].second, 36));
    // The server's own state must agree with what the reply told the client.
    const devserver::CDevGameServer::SState state = m_pServer->GetState();
    EXPECT_EQ(3, state.mapStars.at(101));
    EXPECT_EQ(36, state.nStamina);

    // A lost fight costs its stamina too; the next login carries the stars.
    client.Send(58, Body().Ints({101, 1}));
    ASSERT_EQ(std::vector<unsigned>{30022}, RawClient::Ids(client.Receive()));
    client.Send(60, Bytes());
    const auto vLost = client.Receive();
    ASSERT_EQ(std::vector<unsigned>{30024}, RawClient::Ids(vLost));
    // Two fights begun at 6 stamina each: 42 - 12 = 30.
    EXPECT_EQ(Bytes(Body().Ints({30, 300})), vLost[0].second);
    client.Send(39, Bytes());
    const auto vAgain = client.Receive();
    // Index 4 below is 30012, the fifth id of the login series checked above; the size is asserted
    // first so that the index exists. The lost fight raises the fights begun to 2 and leaves the 3
    // stars alone.
    ASSERT_EQ(8u, vAgain.size());
    // 30012: one stage, its id, fights begun and stars arrays.
    EXPECT_EQ(Bytes(Body().I(1).Array({101}).Array({2}).Array({3}).I(0)), vAgain[4].second);
    // Of the frames sent, 38 is the only one not listed as a request.
    EXPECT_EQ((std::vector<std::string>{"37", "52", "51", "127", "58", "59", "58", "60", "39"}),
              m_pServer->GetRequests());
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(DevGameServerTest, WhatItCannotAnswerGetsNothingAndOneLogLine)
{
    RawClient& client = *m_pClient;
    // The order matters: the two refused 58s must not begin a fight, or 59 and 60 after them would
    // be answered. The first body holds one number of 4 bytes where an accepted 58 carries two.
    const struct
    {
        unsigned nId;
        Bytes body;
        const char* szLog;
    } cases[] = {
        {58, Body().I(101), "request 58: body of 4 bytes refused"},
        {58, Body().Ints({999, 1}), "request 58: stage 999 is not in the world"},
        {59, Bytes(), "request 59: no fight begun"},
        {60, Bytes(), "request 60: no fight begun"},
        {61, Bytes(), "request 61 not answered"},
    };
    for (const auto& c : cases)
    {
        client.Send(c.nId, c.body);
        EXPECT_TRUE(client.Receive(150).empty()) << c.szLog;
        // The log is taken after the quiet wait, which gives the server time to write. Comparing
        // the whole list also catches a second line.
        EXPECT_EQ(std::vector<std::string>{c.szLog}, TakeLog());
    }
    // Stamina below the stage's cost: 42 is seven fights of 6.
    for (int i = 0; i < 7; ++i)
        client.Send(58, Body().Ints({101, 1}));
    EXPECT_EQ(7u, client.Receive().size());
    client.Send(58, Body().Ints({101, 1}));
    EXPECT_TRUE(client.Receive(150).empty());
    EXPECT_EQ(std::vector<std::string>{"request 58: stamina 0 below the stage's 6"}, TakeLog());
    // The refused eighth request must cost nothing, or the stamina would fall below zero.
    EXPECT_EQ(0, m_pServer->GetState().nStamina);
}
