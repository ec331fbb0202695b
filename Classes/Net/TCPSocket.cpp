/*
 * Moves length-prefixed frames over one non-blocking TCP connection. CreateMs connects within a
 * bounded time; after that SendMsg gathers frames in a linear buffer which Flush hands to the
 * system, and ReceiveMsg reads into a ring from which CutFrame takes one frame at a time. A
 * negative m_sockClient is the shared sign of no connection. Flush and recvFromSock may drop the
 * socket themselves, so the methods that call them test m_sockClient again before going on.
 */
#include "Net/TCPSocket.h"

#include "Support/Log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
const int kConnectAttempts = 3;
const unsigned char kTailByte = 0xFF;

// The attribute lets the compiler check the arguments against the format string, as it does for
// printf.
void SocketLog(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));

// Connection messages of the network thread go to the running debug log.
void SocketLog(const char* szFormat, ...)
{
    // Without a running log the message is dropped.
    Log* pLog = Log::Current();
    if (!pLog)
        return;
    // vsnprintf cuts a longer message to 511 characters and still ends it with a zero byte.
    char szLine[512];
    va_list args;
    va_start(args, szFormat);
    std::vsnprintf(szLine, sizeof(szLine), szFormat, args);
    va_end(args);
    pLog->WriteDebugLog(std::string(szLine));
}

enum EWait
{
    WAIT_READY,
    WAIT_TIMEOUT,
    WAIT_ABORTED,
};

// Waits for the connect on nSock to finish, in short slices so that a stop is
// seen quickly.
EWait WaitConnect(int nSock, int nWaitMs, const std::atomic<bool>* pAbort, bool& bException)
{
    using Clock = std::chrono::steady_clock;
    // The steady clock keeps the deadline right when the system time is changed; a negative wait
    // counts as 0.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(nWaitMs > 0 ? nWaitMs : 0);
    for (;;)
    {
        if (pAbort && pAbort->load())
            return WAIT_ABORTED;
        const long long nLeftMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // A wait of 120 ms runs as slices of about 50, 50 and 20 ms, and the abort flag is looked
        // at before each one.
        const long long nSliceMs =
            nLeftMs < TCPSocket::CONNECT_SLICE_MS ? (nLeftMs > 0 ? nLeftMs : 0) : TCPSocket::CONNECT_SLICE_MS;
        // select overwrites the sets, and on Linux the timeout as well, so they are all built anew
        // on each pass.
        fd_set writeSet, exceptSet;
        FD_ZERO(&writeSet);
        FD_ZERO(&exceptSet);
        FD_SET(nSock, &writeSet);
        FD_SET(nSock, &exceptSet);
        timeval tv;
        tv.tv_sec = static_cast<time_t>(nSliceMs / 1000);
        tv.tv_usec = static_cast<suseconds_t>((nSliceMs % 1000) * 1000);
        const int nRet = select(nSock + 1, nullptr, &writeSet, &exceptSet, &tv);
        if (nRet > 0)
        {
            bException = FD_ISSET(nSock, &exceptSet);
            return WAIT_READY;
        }
        // A signal only interrupts the slice and the loop goes round again. Other select errors
        // are reported as ready with an exception, which makes the caller close the descriptor and
        // try a new one.
        if (nRet < 0 && errno != EINTR)
        {
            bException = true;
            return WAIT_READY;
        }
        // nLeftMs was taken before the select, so the wait gives up only after a last poll with a
        // zero timeout. A connect that finishes right at the deadline is still seen.
        if (nLeftMs <= 0)
            return WAIT_TIMEOUT;
    }
}
} // namespace

// Both buffers are allocated once, zeroed, and reused by each connection this object makes.
TCPSocket::TCPSocket()
    : m_sockClient(-1)
    , m_bufOutput(new unsigned char[SEND_BUFFER_SIZE]())
    , m_nOutbufLen(0)
    , m_bufInput(new unsigned char[RECV_RING_SIZE]())
    , m_nInbufLen(0)
    , m_nInbufStart(0)
    , m_nValue(0)
    , m_bConnected(false)
    , m_bPeerGone(false)
    , m_pAbort(nullptr)
{
}

TCPSocket::~TCPSocket()
{
    // Must come before the deletes, because Destroy may write zeros into both buffers.
    Destroy();
    delete[] m_bufOutput;
    delete[] m_bufInput;
}

bool TCPSocket::hasError()
{
    // Reads the errno of the last failed call, so ask right after connect, send or recv, before
    // another call can change it.
    return errno != EINPROGRESS && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
}

std::string TCPSocket::DNS(const std::string& strHost)
{
    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    // Asking for IPv4 results only is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* pList = nullptr;
    const int nRet = getaddrinfo(strHost.c_str(), nullptr, &hints, &pList);
    if (nRet != 0 || !pList)
    {
        std::fprintf(stderr, "DNS: %s\n", gai_strerror(nRet));
        if (pList)
            freeaddrinfo(pList);
        return std::string();
    }
    char szText[INET_ADDRSTRLEN] = {0};
    const sockaddr_in* pAddr = reinterpret_cast<const sockaddr_in*>(pList->ai_addr);
    inet_ntop(AF_INET, &pAddr->sin_addr, szText, sizeof(szText));
    // The list belongs to the caller of getaddrinfo; the address has been turned into text by now.
    freeaddrinfo(pList);
    return szText;
}

// On failure m_sockClient is -1 again and the result code is set, so the caller can return at
// once.
bool TCPSocket::OpenDescriptor(SSocketCreateResult& result, bool bKeepAlive)
{
    m_sockClient = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    // select cannot watch a descriptor beyond FD_SETSIZE.
    if (m_sockClient < 0 || m_sockClient >= FD_SETSIZE)
    {
        CloseDescriptor();
        SocketLog("TCPSocket::Create Failed! m_sockClient == INVALID_SOCKET");
        result.m_nResult = SSocketCreateResult::SCR_SocketFailed;
        return false;
    }
    if (bKeepAlive)
    {
        const int nOn = 1;
        if (setsockopt(m_sockClient, SOL_SOCKET, SO_KEEPALIVE, &nOn, sizeof(nOn)) != 0)
        {
            CloseDescriptor();
            SocketLog("TCPSocket::Create Failed! setsockopt Error!");
            result.m_nResult = SSocketCreateResult::SCR_KeepAliveFailed;
            return false;
        }
    }
    // Set before connect is called: a blocking connect would wait as long as the system likes and
    // could not be stopped by the abort flag.
    const int nFlags = fcntl(m_sockClient, F_GETFL, 0);
    if (nFlags < 0 || fcntl(m_sockClient, F_SETFL, nFlags | O_NONBLOCK) != 0)
    {
        CloseDescriptor();
        SocketLog("TCPSocket::Create Failed! m_sockClient == INVALID_SOCKET");
        result.m_nResult = SSocketCreateResult::SCR_SocketFailed;
        return false;
    }
    return true;
}

void TCPSocket::CloseDescriptor()
{
    if (m_sockClient >= 0)
        close(m_sockClient);
    m_sockClient = -1;
}

bool TCPSocket::Create(SSocketCreateResult& result, const char* szIp, int nPort, int nValue, int nWaitSec,
                       bool bKeepAlive)
{
    return CreateMs(result, szIp, nPort, nValue, nWaitSec * 1000, 1000, bKeepAlive);
}

bool TCPSocket::CreateMs(SSocketCreateResult& result, const char* szIp, int nPort, int nValue,
                         int nFirstWaitMs, int nWaitStepMs, bool bKeepAlive)
{
    if (!szIp || std::strlen(szIp) >= 16)
    {
        result.m_nResult = SSocketCreateResult::SCR_BadAddressText;
        return false;
    }
    // A connection held before would otherwise leak its descriptor.
    Destroy();
    if (!OpenDescriptor(result, bKeepAlive))
        return false;

    sockaddr_in addr;
    std::memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    // The descriptor is already open at this point and has to be closed on refusal.
    if (nPort <= 0 || nPort > 65535 || inet_pton(AF_INET, szIp, &addr.sin_addr) != 1)
    {
        CloseDescriptor();
        result.m_nResult = SSocketCreateResult::SCR_NotDottedAddress;
        return false;
    }
    addr.sin_port = htons(static_cast<unsigned short>(nPort));

    SocketLog("ZuTest:connect:  setsockopt, socket id:%d", m_sockClient);
    // A non-blocking connect normally returns -1 with EINPROGRESS, which hasError does not count
    // as an error; the loop below then waits for the outcome. A real error on this first call ends
    // the method without a retry.
    bool bConnected = connect(m_sockClient, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0;
    if (!bConnected && hasError())
    {
        CloseDescriptor();
        result.m_nResult = SSocketCreateResult::SCR_ConnectFailed;
        return false;
    }

    // Each pass is one attempt, whether it goes on waiting for a pending connect or starts a new
    // one. With waits of 3000 ms and a step of 1000 ms, three timeouts take about 12 seconds in
    // all.
    for (int i = 0; i < kConnectAttempts && !bConnected; ++i)
    {
        if (m_sockClient < 0)
        {
            // The previous attempt's connect failed: that descriptor is spent.
            if (!OpenDescriptor(result, bKeepAlive))
                return false;
            if (connect(m_sockClient, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0)
            {
                bConnected = true;
                break;
            }
            if (hasError())
            {
                // This uses up an attempt without any waiting; the next pass finds no descriptor
                // and opens another.
                CloseDescriptor();
                continue;
            }
        }
        bool bException = false;
        const EWait eWait = WaitConnect(m_sockClient, nFirstWaitMs + i * nWaitStepMs, m_pAbort, bException);
        if (eWait == WAIT_ABORTED)
        {
            SocketLog("ZuTest:connect stopped, socket id:%d", m_sockClient);
            CloseDescriptor();
            result.m_nResult = SSocketCreateResult::SCR_NotConnected;
            return false;
        }
        // The connect is still under way, so the descriptor is kept and the next pass waits longer
        // on the same one.
        if (eWait == WAIT_TIMEOUT)
            continue;
        SocketLog("ZuTest:connect select:  ret>0, cishu %d, socket id:%d", i, m_sockClient);
        if (bException)
        {
            SocketLog("ZuTest:connect select FD_ISSET error:  ,cishu %d,  socket id:%d", i, m_sockClient);
            CloseDescriptor();
            continue;
        }
        // A refused or failed connect also shows as writable: only SO_ERROR tells.
        int nError = 0;
        socklen_t nLen = sizeof(nError);
        if (getsockopt(m_sockClient, SOL_SOCKET, SO_ERROR, &nError, &nLen) != 0 || nError != 0)
        {
            SocketLog("ZuTest:connect select SO_ERROR %d:  ,cishu %d,  socket id:%d", nError, i,
                      m_sockClient);
            // Closing sets m_sockClient to -1, which tells the next pass to connect afresh. After
            // the last pass it leads to SCR_NotConnected.
            CloseDescriptor();
            continue;
        }
        SocketLog("ZuTest:connect select:  sucessing, cishu %d, socket id:%d", i, m_sockClient);
        bConnected = true;
    }

    if (!bConnected)
    {
        result.m_nResult = SSocketCreateResult::SCR_NotConnected;
        SocketLog("ZuTest:connect select error, 3 for loop ,  socket id:%d", m_sockClient);
        CloseDescriptor();
        return false;
    }

    m_nInbufLen = 0;
    m_nInbufStart = 0;
    m_nOutbufLen = 0;
    m_bPeerGone = false;
    m_nValue = nValue;
    m_bConnected = true;
    result.m_nResult = SSocketCreateResult::SCR_Succeed;
    SocketLog("ZuTest:connect SCR_Succeed");
    return true;
}

// Only copies the bytes; apart from the early flush below, nothing goes out until Flush is called.
bool TCPSocket::SendMsg(void* pBuf, int nSize)
{
    if (!pBuf || nSize <= 0 || m_sockClient < 0)
        return false;
    // With 8000 bytes waiting, a frame of 300 would need 8300 of the 8192, so room is made first.
    // A frame above 8192 bytes cannot fit even in an empty buffer and ends the connection.
    if (m_nOutbufLen + nSize > SEND_BUFFER_SIZE)
    {
        Flush();
        if (m_sockClient < 0)
            return false;
        if (m_nOutbufLen + nSize > SEND_BUFFER_SIZE)
        {
            SocketLog("TCPSocket::SendMsg %d bytes do not fit, %d waiting: connection dropped", nSize,
                      m_nOutbufLen);
            Destroy();
            return false;
        }
    }
    std::memcpy(m_bufOutput + m_nOutbufLen, pBuf, static_cast<size_t>(nSize));
    m_nOutbufLen += nSize;
    return true;
}

bool TCPSocket::Flush()
{
    if (m_sockClient < 0)
        return false;
    if (m_nOutbufLen <= 0)
        return true;
    const ssize_t nSent = send(m_sockClient, m_bufOutput, static_cast<size_t>(m_nOutbufLen), MSG_NOSIGNAL);
    if (nSent > 0)
    {
        m_nOutbufLen -= static_cast<int>(nSent);
        // Source and target can overlap, hence memmove: after 2000 of 5000 bytes are sent, the
        // 3000 left move from offset 2000 to 0.
        if (m_nOutbufLen > 0)
            std::memmove(m_bufOutput, m_bufOutput + nSent, static_cast<size_t>(m_nOutbufLen));
        return true;
    }
    if (nSent < 0 && hasError())
    {
        SocketLog("TCPSocket::Flush send error %d, socket id:%d", errno, m_sockClient);
        Destroy();
        return false;
    }
    // The system could take nothing just now and the bytes stay waiting. True therefore means the
    // connection still stands, not that the buffer is empty.
    return true;
}

bool TCPSocket::recvFromSock()
{
    // A full ring is not a reason to drop the connection. ReceiveMsg does not get here with one,
    // since 65,536 bytes hold any frame of valid length whole.
    if (m_nInbufLen >= RECV_RING_SIZE || m_sockClient < 0)
        return false;
    if (m_bPeerGone)
    {
        Destroy();
        return false;
    }
    // The free space of a ring can lie in two pieces, one up to its end and one from its start, so
    // there are at most two reads.
    for (int nPiece = 0; nPiece < 2 && m_nInbufLen < RECV_RING_SIZE; ++nPiece)
    {
        const int nTail = (m_nInbufStart + m_nInbufLen) % RECV_RING_SIZE;
        // With start 60000 and 3000 bytes held, the tail is 63000 and the first piece has 2536
        // bytes. Once that is filled the tail wraps to 0 and the second piece has 60000.
        const int nFree = nTail >= m_nInbufStart ? RECV_RING_SIZE - nTail : m_nInbufStart - nTail;
        const ssize_t nRead = recv(m_sockClient, m_bufInput + nTail, static_cast<size_t>(nFree), 0);
        if (nRead > 0)
        {
            m_nInbufLen += static_cast<int>(nRead);
            // A short read means the system had no more for now, so a second recv is spared.
            if (nRead < nFree)
                return true;
            continue; // the piece ended at the ring's end: read on at its start
        }
        const bool bClosed = nRead == 0;
        if (!bClosed && !hasError())
            return true;
        // Nothing was read in this pass, so the bytes still held cannot become a whole frame and
        // are dropped with the socket.
        if (nPiece == 0)
        {
            SocketLog(bClosed ? "TCPSocket: peer closed, socket id:%d"
                              : "TCPSocket: recv error, socket id:%d",
                      m_sockClient);
            Destroy();
            return false;
        }
        // Bytes came in before the close: hand them out before dropping.
        m_bPeerGone = true;
        return true;
    }
    return true;
}

TCPSocket::ECut TCPSocket::CutFrame(const unsigned char* pRing, int nStart, int nHeld, unsigned char* pDst,
                                    int nCapacity, unsigned int& nLength)
{
    // Wraps each offset, because even the length field or the trailer may straddle the ring's end.
    const auto ringByte = [pRing, nStart](int nOffset) { return pRing[(nStart + nOffset) % RECV_RING_SIZE]; };
    if (nHeld < 4)
        return CUT_NEED_HEADER;
    // The length is sent high byte first and counts the whole frame, itself and the trailer
    // included: bytes 0, 0, 1, 0 give 256.
    nLength = (static_cast<unsigned int>(ringByte(0)) << 24) |
              (static_cast<unsigned int>(ringByte(1)) << 16) | (static_cast<unsigned int>(ringByte(2)) << 8) |
              static_cast<unsigned int>(ringByte(3));
    // Tested unsigned and before the cast, so a huge value cannot turn into a negative int. The
    // lower bound also keeps the trailer clear of the length field.
    if (nLength < static_cast<unsigned int>(MIN_FRAME) || nLength > static_cast<unsigned int>(MAX_FRAME))
        return CUT_BAD_LENGTH;
    const int nFrame = static_cast<int>(nLength);
    if (nFrame > nCapacity)
        return CUT_NO_ROOM;
    if (nHeld < nFrame)
        return CUT_NEED_BODY;
    for (int i = nFrame - 4; i < nFrame; ++i)
    {
        if (ringByte(i) != kTailByte)
            return CUT_BAD_TAIL;
    }
    // With start 65000, a frame of 1000 bytes is copied as 536 bytes up to the ring's end and 464
    // from its start.
    const int nFirst = nFrame < RECV_RING_SIZE - nStart ? nFrame : RECV_RING_SIZE - nStart;
    std::memcpy(pDst, pRing + nStart, static_cast<size_t>(nFirst));
    if (nFirst < nFrame)
        std::memcpy(pDst + nFirst, pRing, static_cast<size_t>(nFrame - nFirst));
    return CUT_FRAME;
}

bool TCPSocket::ReceiveMsg(void* pBuf, int& nSize)
{
    if (!pBuf || nSize <= 0 || m_sockClient < 0)
        return false;
    unsigned char* pDst = static_cast<unsigned char*>(pBuf);
    unsigned int nLength = 0;
    // The ring is tried before the socket is read, so frames that arrived together are handed out
    // one per call without further reads.
    ECut eCut = CutFrame(m_bufInput, m_nInbufStart, m_nInbufLen, pDst, nSize, nLength);
    // At most one read for the length and one for the rest of the frame.
    if (eCut == CUT_NEED_HEADER)
    {
        recvFromSock();
        // The descriptor is tested rather than the return value, because recvFromSock also returns
        // false for a full ring, which does not drop the connection.
        if (m_sockClient < 0)
            return false;
        eCut = CutFrame(m_bufInput, m_nInbufStart, m_nInbufLen, pDst, nSize, nLength);
    }
    if (eCut == CUT_NEED_BODY)
    {
        recvFromSock();
        if (m_sockClient < 0)
            return false;
        eCut = CutFrame(m_bufInput, m_nInbufStart, m_nInbufLen, pDst, nSize, nLength);
    }
    switch (eCut)
    {
        case CUT_FRAME:
            break;
        case CUT_BAD_LENGTH:
            SocketLog("TCPSocket: bad frame length %u, connection dropped", nLength);
            Destroy();
            return false;
        case CUT_BAD_TAIL:
            SocketLog("TCPSocket: bad frame tail, length %u, connection dropped", nLength);
            Destroy();
            return false;
        // The frame is incomplete or larger than the caller's buffer: the connection, the held
        // bytes and nSize stay as they are.
        default:
            return false;
    }
    const int nFrame = static_cast<int>(nLength);
    nSize = nFrame;
    // The start wraps like the copy did: 65000 plus 1000 becomes 464.
    m_nInbufStart = (m_nInbufStart + nFrame) % RECV_RING_SIZE;
    m_nInbufLen -= nFrame;
    return true;
}

bool TCPSocket::Check()
{
    if (!m_bConnected || m_sockClient < 0)
        return false;
    if (m_bPeerGone)
    {
        Destroy();
        return false;
    }
    char cByte;
    // Peeking leaves the byte in the stream for the next real read. On a quiet but living
    // connection recv fails with "would block", which hasError does not count.
    const ssize_t nRead = recv(m_sockClient, &cByte, 1, MSG_PEEK | MSG_DONTWAIT);
    // 0 is the peer's orderly close, not "nothing to read".
    if (nRead == 0 || (nRead < 0 && hasError()))
    {
        SocketLog("TCPSocket::Check connection lost, socket id:%d", m_sockClient);
        Destroy();
        return false;
    }
    return true;
}

void TCPSocket::closeSocket()
{
    m_bConnected = false;
    SocketLog("ZuTest:closeSocket 1");
    // No linger: close returns at once and the system finishes the close.
    shutdown(m_sockClient, SHUT_RDWR);
    CloseDescriptor();
    SocketLog("ZuTest:closeSocket 2");
}

void TCPSocket::Destroy()
{
    // Taken before the fields are reset. It spares clearing 72 KiB when nothing was held, as when
    // CreateMs calls Destroy on a fresh object.
    const bool bHadState = m_sockClient >= 0 || m_nInbufLen || m_nOutbufLen;
    if (m_sockClient >= 0)
        closeSocket();
    // m_nValue is not reset, so GetValue still gives the last connection's value.
    m_bConnected = false;
    m_bPeerGone = false;
    m_nInbufLen = 0;
    m_nInbufStart = 0;
    m_nOutbufLen = 0;
    if (bHadState)
    {
        std::memset(m_bufOutput, 0, SEND_BUFFER_SIZE);
        std::memset(m_bufInput, 0, RECV_RING_SIZE);
    }
}
