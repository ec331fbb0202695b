/*
 * Runs a TCPSocket against a loopback game server in the same process and checks connecting, frame
 * cutting, sending and the ways a connection ends. The fixture owns one client and one server: a
 * test picks the server's mode or its on-accept script, starts it, connects, and compares what
 * either side received. A script has to be set before the connect that is to meet it. Waits for
 * data run against deadlines, so a silent peer ends in a failed check and not in a hang. Teardown
 * compares the number of open descriptors with the number at setup, which makes each fixture test
 * a leak check as well.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <dirent.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Net/TCPSocket.h"
#include "Support/DataPacket.h"
#include "Support/DynamicNetPackage.h"
#include "devserver/LoopbackGameServer.h"

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using Server = CLoopbackGameServer;
using Clock = std::chrono::steady_clock;

// The count includes the "." and ".." entries and the descriptor that opendir itself holds. That
// surplus is the same in each call, so only the difference between two counts means anything. The
// result is -1 when the directory cannot be opened.
int CountOpenFds()
{
    int nCount = 0;
    DIR* pDir = opendir("/proc/self/fd");
    if (!pDir)
        return -1;
    while (readdir(pDir))
        ++nCount;
    closedir(pDir);
    return nCount;
}

// Copies the half-open range from nFrom up to but not including nTo; the caller keeps nFrom <= nTo
// <= size, as nothing is checked here. For a 300-byte frame, (0, 100) and (100, 300) are two
// pieces that join to the whole.
Bytes Slice(const Bytes& bytes, size_t nFrom, size_t nTo)
{
    return Bytes(bytes.begin() + static_cast<long>(nFrom), bytes.begin() + static_cast<long>(nTo));
}

// Frames whose lengths add up to nOffset, so that the next frame starts
// nOffset bytes into a fresh connection's receive ring.
std::vector<Bytes> FillerFrames(int nOffset)
{
    std::vector<Bytes> frames;
    unsigned nId = 100;
    while (nOffset > 0)
    {
        // Full-size frames are taken first and the last one gets the remainder: an offset of
        // MAX_FRAME + 500 gives lengths MAX_FRAME and 500. The remainder must be at least 24, the
        // shortest frame the socket accepts.
        const int nLength = nOffset > TCPSocket::MAX_FRAME ? TCPSocket::MAX_FRAME : nOffset;
        frames.push_back(Server::MakeFrameOfLength(nId++, static_cast<unsigned>(nLength)));
        nOffset -= nLength;
    }
    return frames;
}

class TCPSocketTest : public ::testing::Test
{
protected:
    // The members are already constructed here, so a descriptor opened by their constructors would
    // belong to the baseline.
    void SetUp() override { m_nFdsBefore = CountOpenFds(); }

    void TearDown() override
    {
        // Both ends are shut down explicitly because the members' destructors run only after
        // TearDown, too late for the count below.
        m_socket.Destroy();
        m_server.Stop();
        // Every descriptor of the socket and of the server is closed again.
        EXPECT_EQ(CountOpenFds(), m_nFdsBefore);
    }

    // Connects to the running server and also checks that the result code agrees with the returned
    // flag. Calling it on a live socket replaces the connection, which several tests use to begin
    // with empty buffers.
    bool Connect()
    {
        SSocketCreateResult result;
        const bool bOk =
            m_socket.CreateMs(result, Server::GetAddress(), m_server.GetPort(), 0, 1000, 200, false);
        EXPECT_EQ(result.m_nResult,
                  bOk ? SSocketCreateResult::SCR_Succeed : SSocketCreateResult::SCR_NotConnected);
        return bOk;
    }

    // Cuts frames until nCount arrived, the connection is dropped or the time is up.
    std::vector<Bytes> Receive(size_t nCount, int nTimeoutMs = 2000)
    {
        std::vector<Bytes> frames;
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(nTimeoutMs);
        unsigned char buf[TCPSocket::MAX_FRAME];
        while (frames.size() < nCount && Clock::now() < deadline)
        {
            // The size goes in as the room in buf and comes back as the frame's length, so it has
            // to be set again in each round.
            int nSize = sizeof(buf);
            // A false return means either that no whole frame has arrived yet or that the
            // connection was dropped; IsConnected tells the two apart. Frames cut before a drop
            // are still returned.
            if (m_socket.ReceiveMsg(buf, nSize))
                frames.push_back(Bytes(buf, buf + nSize));
            else if (!m_socket.IsConnected())
                break;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }

    // Keeps receiving until the socket drops its connection.
    bool WaitDropped(int nTimeoutMs = 2000)
    {
        // The cast gives the largest size_t, a count that is never reached, so Receive ends only
        // on a drop or at the deadline.
        Receive(static_cast<size_t>(-1), nTimeoutMs);
        return !m_socket.IsConnected();
    }

    int m_nFdsBefore = 0;
    Server m_server;
    TCPSocket m_socket;
};
} // namespace

// Each text or port must be refused with its own result code before any descriptor is left behind.
// Port 70000 does not fit 16 bits: cut down, it would become 70000 - 65536 = 4464 and look usable.
TEST_F(TCPSocketTest, RefusesAddressTextsAndPortsItCannotUse)
{
    struct SCase
    {
        const char* szIp;
        int nPort;
        int nResult;
    };
    const SCase cases[] = {
        {nullptr, 5000, SSocketCreateResult::SCR_BadAddressText},
        {"127.000.000.0001", 5000, SSocketCreateResult::SCR_BadAddressText},  // 16 characters
        {"127.000.000.001", 5000, SSocketCreateResult::SCR_NotDottedAddress}, // 15 pass the length check
        {"localhost", 5000, SSocketCreateResult::SCR_NotDottedAddress},
        {"127.0.0.1", 0, SSocketCreateResult::SCR_NotDottedAddress},
        {"127.0.0.1", 70000, SSocketCreateResult::SCR_NotDottedAddress},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szIp ? c.szIp : "null");
        SSocketCreateResult result;
        EXPECT_FALSE(m_socket.Create(result, c.szIp, c.nPort, 0, 3, false));
        EXPECT_EQ(result.m_nResult, c.nResult);
        EXPECT_EQ(m_socket.GetSocket(), -1);
    }
}

TEST_F(TCPSocketTest, RefusedConnectIsAFailureNotAConnection)
{
    // A bound port that nobody listens on: the connect is refused at once,
    // which select reports as writable.
    const int nBound = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, so bind picks a free one and getsockname below
    // reads back which.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t nLen = sizeof(addr);
    ASSERT_EQ(bind(nBound, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ASSERT_EQ(getsockname(nBound, reinterpret_cast<sockaddr*>(&addr), &nLen), 0);

    SSocketCreateResult result;
    EXPECT_FALSE(m_socket.CreateMs(result, "127.0.0.1", ntohs(addr.sin_port), 0, 1000, 200, false));
    EXPECT_EQ(result.m_nResult, SSocketCreateResult::SCR_NotConnected);
    EXPECT_FALSE(m_socket.IsConnected());
    EXPECT_FALSE(m_socket.Check());
    EXPECT_EQ(m_socket.GetSocket(), -1);
    // The descriptor is held until after the connect so that the port stays reserved, and is
    // closed here so that TearDown's count matches.
    close(nBound);
}

TEST_F(TCPSocketTest, ServerThatNeverAcceptsTimesOutAndAStopEndsTheWait)
{
    ASSERT_TRUE(m_server.Start(Server::MODE_NEVER_ACCEPT));
    SSocketCreateResult result;
    // Short waits keep this first half quick; the failure has to come from the time limit, since
    // the server never accepts.
    EXPECT_FALSE(m_socket.CreateMs(result, Server::GetAddress(), m_server.GetPort(), 0, 30, 20, false));
    EXPECT_EQ(result.m_nResult, SSocketCreateResult::SCR_NotConnected);
    EXPECT_EQ(m_socket.GetSocket(), -1);

    // With the long waits of the game, a stop still ends the connect quickly.
    std::atomic<bool> bStop(false);
    m_socket.SetAbortFlag(&bStop);
    // Create blocks the test's own thread, so a second thread has to raise the flag, 60 ms into
    // the wait.
    std::thread stopper(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            bStop = true;
        });
    const Clock::time_point start = Clock::now();
    SSocketCreateResult stopped;
    EXPECT_FALSE(m_socket.Create(stopped, Server::GetAddress(), m_server.GetPort(), 0, 3, false));
    stopper.join();
    EXPECT_EQ(stopped.m_nResult, SSocketCreateResult::SCR_NotConnected);
    // The limit of 2 seconds is generous against the 60 ms delay, to allow for a slow machine.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    // The socket holds a pointer to a local variable, so it is cleared before bStop goes out of
    // scope.
    m_socket.SetAbortFlag(nullptr);
}

TEST_F(TCPSocketTest, SendsFramesThatTheServerRecordsAndReconnectsWithoutLeaking)
{
    ASSERT_TRUE(m_server.Start());
    ASSERT_TRUE(Connect());

    _SDynamicNetPackage pack;
    pack << 7;
    pack.PushDynamic("device", 7);
    DataPacket packet;
    packet.m_nMsgId = 38;
    packet.m_nWord0 = 123;
    // The packed bytes lie in the static buffer g_NetPack, while pack knows their length. No other
    // package may be packed before the buffer is read again for the comparison below.
    packet.m_Body.write(_SDynamicNetPackage::g_NetPack, pack.GetLength());
    // The caller owns the built buffer; the same frame is sent three times, twice on the first
    // connection and once on the second.
    std::unique_ptr<DataBuffer> frame(packet.build());
    ASSERT_TRUE(m_socket.SendMsg(frame->getData(), static_cast<int>(frame->getLength())));
    ASSERT_TRUE(m_socket.SendMsg(frame->getData(), static_cast<int>(frame->getLength())));
    ASSERT_TRUE(m_socket.Flush());
    EXPECT_EQ(m_socket.GetWaitingBytes(), 0);
    ASSERT_TRUE(m_server.WaitForFrames(2, 2000));

    // A fresh connection, as before nearly every request: the old one is closed.
    ASSERT_TRUE(Connect());
    // The server seeing one close proves that the second Connect shut the first connection and did
    // not just forget it.
    ASSERT_TRUE(m_server.WaitForPeerCloses(1, 2000));
    ASSERT_TRUE(m_socket.SendMsg(frame->getData(), static_cast<int>(frame->getLength())));
    ASSERT_TRUE(m_socket.Flush());
    ASSERT_TRUE(m_server.WaitForFrames(3, 2000));

    const std::vector<Server::SFrame> frames = m_server.GetFrames();
    const Bytes body(_SDynamicNetPackage::g_NetPack, _SDynamicNetPackage::g_NetPack + pack.GetLength());
    for (size_t i = 0; i < frames.size(); ++i)
    {
        EXPECT_EQ(frames[i].nConnection, i < 2 ? 1 : 2);
        // A frame's length counts the whole frame, with 24 bytes around the body, so an empty body
        // gives 24.
        EXPECT_EQ(frames[i].nLength, body.size() + 24);
        EXPECT_EQ(frames[i].nMsgId, 38u);
        EXPECT_EQ(frames[i].nWord0, 123u);
        EXPECT_EQ(frames[i].nWordB, 0u);
        EXPECT_EQ(frames[i].nWordA, 0u);
        EXPECT_EQ(frames[i].body, body);
        EXPECT_TRUE(frames[i].bTailOk);
    }
    EXPECT_EQ(m_server.GetAcceptCount(), 2);
}

TEST_F(TCPSocketTest, CutsWholeFramesWhateverTheWritesLookLike)
{
    const Bytes a = Server::MakeFrame(30001, {1, 2, 3}, 9, 8, 7);
    const Bytes b = Server::MakeFrameOfLength(30002, 300);
    std::vector<Bytes> thousand;
    // Ids run from 30003 to 30052 and lengths from 24 to 63, so neighbours always differ and a
    // lost or swapped frame shows in the comparison.
    for (unsigned i = 0; i < 1000; ++i)
        thousand.push_back(Server::MakeFrameOfLength(30003 + i % 50, 24 + i % 40));

    struct SCase
    {
        const char* szName;
        Server::Script script;
        std::vector<Bytes> expected;
    };
    // The pauses between writes let the socket see an incomplete frame first, which it must keep
    // until the rest arrives.
    std::vector<SCase> cases = {
        {"two frames in one write", {Server::SStep::Write(Server::Join({a, b}))}, {a, b}},
        {"a frame split across writes",
         {Server::SStep::Write(Slice(b, 0, 100)), Server::SStep::Pause(30),
          Server::SStep::Write(Slice(b, 100, 300))},
         {b}},
        {"the length split across writes",
         {Server::SStep::Write(Slice(a, 0, 2)), Server::SStep::Pause(30),
          Server::SStep::Write(Slice(a, 2, a.size()))},
         {a}},
        {"1,000 frames in one write", {Server::SStep::Write(Server::Join(thousand))}, thousand},
    };
    // A frame whose body, and one whose length field, straddles the ring's end.
    for (int nBefore : {10, 2})
    {
        // With 10, the first 10 bytes of b fill the ring's end and the other 290 continue at its
        // start; with 2, the cut falls inside the length field. Frame a follows to show that
        // cutting goes on correctly after the wrap.
        std::vector<Bytes> frames = FillerFrames(TCPSocket::RECV_RING_SIZE - nBefore);
        frames.push_back(b);
        frames.push_back(a);
        Server::Script script;
        for (const Bytes& frame : frames)
            script.push_back(Server::SStep::Write(frame));
        cases.push_back({nBefore == 10 ? "a body across the ring's end" : "a length across the ring's end",
                         script, frames});
    }

    ASSERT_TRUE(m_server.Start());
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // The script is set before connecting because the server plays it on accept. Each case
        // gets a new connection, so the ring offsets worked out above start from zero.
        m_server.SetOnAccept(c.script);
        ASSERT_TRUE(Connect());
        const std::vector<Bytes> got = Receive(c.expected.size());
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], c.expected[i]) << "frame " << i;
        EXPECT_TRUE(m_socket.Check());
        // Nothing may be left over after the last expected frame; a remainder would mean that a
        // frame was cut at the wrong place.
        EXPECT_EQ(m_socket.GetHeldBytes(), 0);
    }
}

TEST_F(TCPSocketTest, DropsTheConnectionOnABadFrame)
{
    const Bytes good = Server::MakeFrame(30001, {5, 6});
    struct SCase
    {
        const char* szName;
        Bytes bad;
    };
    // MakeRawFrame writes the given length whatever the real size is, which allows lengths below
    // 24. 0x00010018 is 65,536 + 24 = 65,560.
    const SCase cases[] = {
        {"length 0", Server::MakeRawFrame(0, 30001, {})},
        {"length 1", Server::MakeRawFrame(1, 30001, {})},
        {"length 23", Server::MakeRawFrame(23, 30001, {})},
        {"length 20,000", Server::MakeFrameOfLength(30001, 20000)},
        {"length 16,385", Server::MakeFrameOfLength(30001, 16385)},
        // The low 16 bits alone would read a valid 24.
        {"length 65,560", Server::MakeRawFrame(0x00010018, 30001, {})},
        {"trailer FF FF FF FE", Server::MakeRawFrame(24, 30001, {}, {0xFF, 0xFF, 0xFF, 0xFE})},
    };
    ASSERT_TRUE(m_server.Start());
    // The server's count of closes runs on across the cases, so the first case waits for 1 and the
    // seventh for 7.
    int nDrops = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // The good frame ahead of the bad one is still delivered.
        m_server.SetOnAccept({Server::SStep::Write(Server::Join({good, c.bad, good}))});
        ASSERT_TRUE(Connect());
        // Asking for 3 frames lets a wrongly delivered later frame show up. After a bad frame the
        // next boundary is unknown, so the good frame behind it must not arrive either.
        const std::vector<Bytes> got = Receive(3);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], good);
        EXPECT_FALSE(m_socket.IsConnected());
        EXPECT_EQ(m_socket.GetSocket(), -1);
        EXPECT_EQ(m_socket.GetHeldBytes(), 0);
        EXPECT_TRUE(m_server.WaitForPeerCloses(++nDrops, 2000));
    }
}

TEST_F(TCPSocketTest, PeerThatClosesAtOnceIsSeenAsClosedAndNeverRaisesSigpipe)
{
    ASSERT_TRUE(m_server.Start(Server::MODE_CLOSE_AT_ONCE));
    const Bytes frame = Server::MakeFrameOfLength(38, 200);

    // The connection check sees the close (a peek that reads 0 bytes).
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(m_server.WaitForAccepts(1, 2000));
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(2);
    // The close may reach this side a little after the accept, so Check is repeated until it
    // notices and drops the connection.
    while (m_socket.Check() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(m_socket.IsConnected());
    EXPECT_EQ(m_socket.GetSocket(), -1);

    // Sending on after the peer has gone fails without killing the process.
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(m_server.WaitForAccepts(2, 2000));
    // The first sends can still succeed, as the kernel takes bytes until it learns that the peer
    // is gone. 400 rounds of 5 ms allow about 2 seconds for that.
    for (int i = 0; i < 400 && m_socket.IsConnected(); ++i)
    {
        if (m_socket.SendMsg(const_cast<unsigned char*>(frame.data()), static_cast<int>(frame.size())))
            m_socket.Flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(m_socket.IsConnected());
    EXPECT_FALSE(m_socket.Flush());

    // And a receive reads the close as the end of the connection.
    ASSERT_TRUE(Connect());
    EXPECT_TRUE(WaitDropped());
}

TEST_F(TCPSocketTest, PeerThatClosesMidFrameDropsTheConnection)
{
    const Bytes whole = Server::MakeFrame(30001, {1});
    const Bytes cut = Server::MakeFrameOfLength(30002, 400);
    m_server.SetOnAccept({Server::SStep::Write(Server::Join({whole, Slice(cut, 0, 150)})),
                          Server::SStep::Pause(20), Server::SStep::Close()});
    ASSERT_TRUE(m_server.Start());
    ASSERT_TRUE(Connect());
    // Only 150 of the second frame's 400 bytes are sent, so Receive stops on the drop with one
    // frame and the fragment is never handed out.
    const std::vector<Bytes> got = Receive(2);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], whole);
    EXPECT_FALSE(m_socket.IsConnected());
    EXPECT_EQ(m_socket.GetSocket(), -1);
}

TEST_F(TCPSocketTest, PeerThatNeverAnswersLeavesTheConnectionUp)
{
    ASSERT_TRUE(m_server.Start());
    ASSERT_TRUE(Connect());
    const Bytes frame = Server::MakeFrameOfLength(38, 64);
    ASSERT_TRUE(m_socket.SendMsg(const_cast<unsigned char*>(frame.data()), static_cast<int>(frame.size())));
    ASSERT_TRUE(m_socket.Flush());
    ASSERT_TRUE(m_server.WaitForFrames(1, 2000));
    // Silence must differ from a close: Receive runs out its 50 ms with nothing, and the
    // connection stays.
    EXPECT_TRUE(Receive(1, 50).empty());
    EXPECT_TRUE(m_socket.Check());
    EXPECT_TRUE(m_socket.IsConnected());
}

TEST_F(TCPSocketTest, SendLimitsAndAPeerThatNeverReads)
{
    ASSERT_TRUE(m_server.Start(Server::MODE_ACCEPT_NO_READ));
    ASSERT_TRUE(Connect());
    Bytes frame = Server::MakeFrameOfLength(38, 8000);
    // A null pointer or a zero length is refused without harm to the connection, unlike a frame
    // that does not fit.
    EXPECT_FALSE(m_socket.SendMsg(nullptr, 10));
    EXPECT_FALSE(m_socket.SendMsg(frame.data(), 0));
    EXPECT_TRUE(m_socket.IsConnected());

    // The peer's window closes, the waiting bytes stay, and a frame that can
    // no longer fit drops the connection instead of blocking.
    const int nSmall = 4096;
    // A smaller kernel buffer fills sooner, after which bytes stay in the socket's own buffer.
    // With 8,000 of its 8,192 bytes waiting, 192 are free and the next frame is refused.
    setsockopt(m_socket.GetSocket(), SOL_SOCKET, SO_SNDBUF, &nSmall, sizeof(nSmall));
    bool bRefused = false;
    for (int i = 0; i < 20000 && !bRefused; ++i)
    {
        bRefused = !m_socket.SendMsg(frame.data(), static_cast<int>(frame.size()));
        if (!bRefused)
            m_socket.Flush();
    }
    EXPECT_TRUE(bRefused);
    EXPECT_FALSE(m_socket.IsConnected());
    EXPECT_EQ(m_socket.GetWaitingBytes(), 0);

    // A frame above the 8,192-byte send buffer can never be sent.
    ASSERT_TRUE(Connect());
    // One byte over the limit, 8,193, fails even on a new connection with nothing waiting.
    Bytes big = Server::MakeFrameOfLength(38, TCPSocket::SEND_BUFFER_SIZE + 1);
    EXPECT_FALSE(m_socket.SendMsg(big.data(), static_cast<int>(big.size())));
    EXPECT_FALSE(m_socket.IsConnected());
}

// DNS is static and needs neither fixture nor server. For localhost the IPv4 text is expected.
TEST(TCPSocketDns, ResolvesNamesToDottedText)
{
    EXPECT_EQ(TCPSocket::DNS("127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(TCPSocket::DNS("localhost"), "127.0.0.1");
}
