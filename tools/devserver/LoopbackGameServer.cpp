/*
 * Serves loopback TCP connections from one thread that polls the listener, the connections and a
 * wake pipe. Received bytes collect per connection until a whole frame is there; the frame is
 * recorded, then answered by the script for its message id or, without one, by the handler. A
 * frame is a big-endian length that counts the whole frame, four more header words, the body and
 * four 0xFF bytes, so the smallest is 24 bytes. Callers on other threads share the connections
 * under m_connMutex and the scripts and records under m_mutex, and the two are not held together.
 */
#include "devserver/LoopbackGameServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Longest idle wait before the loop rebuilds its descriptor list and looks at m_bStop again.
const int kPollMs = 50;
// Limits each wait for room in the send buffer, not the whole write.
const int kWriteTimeoutMs = 2000;
// Frames above this are not frames: the stream is garbage.
const unsigned kMaxRecordedFrame = 1u << 20;

// Most significant byte first: 300 becomes 00 00 01 2C.
void PutBigEndian(CLoopbackGameServer::Bytes& out, unsigned nValue)
{
    out.push_back(static_cast<unsigned char>(nValue >> 24));
    out.push_back(static_cast<unsigned char>(nValue >> 16));
    out.push_back(static_cast<unsigned char>(nValue >> 8));
    out.push_back(static_cast<unsigned char>(nValue));
}

// The caller makes sure four bytes are readable. The casts come before the shifts because a byte
// of 128 or more shifted by 24 would overflow an int.
unsigned GetBigEndian(const unsigned char* p)
{
    return (static_cast<unsigned>(p[0]) << 24) | (static_cast<unsigned>(p[1]) << 16) |
           (static_cast<unsigned>(p[2]) << 8) | static_cast<unsigned>(p[3]);
}

void SetNonBlocking(int nFd)
{
    const int nFlags = fcntl(nFd, F_GETFL, 0);
    fcntl(nFd, F_SETFL, nFlags | O_NONBLOCK);
}

sockaddr_in Loopback(int nPort)
{
    sockaddr_in addr;
    std::memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<unsigned short>(nPort));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}
} // namespace

// The value -1 marks a descriptor that is not open. Stop relies on it, since the destructor calls
// Stop even when Start never ran.
CLoopbackGameServer::CLoopbackGameServer()
    : m_eMode(MODE_NORMAL)
    , m_nListenFd(-1)
    , m_nPort(0)
    , m_wakePipe{-1, -1}
    , m_bStop(false)
    , m_nAccepts(0)
    , m_nPeerCloses(0)
{
}

CLoopbackGameServer::~CLoopbackGameServer()
{
    Stop();
}

// Returns false when already started. Later failures go through Stop, which closes whatever was
// opened so far and leaves the object ready for another Start.
bool CLoopbackGameServer::Start(EMode eMode, int nPort)
{
    if (m_nListenFd >= 0)
        return false;
    m_eMode = eMode;
    m_bStop = false;
    m_nListenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_nListenFd < 0)
        return false;
    const int nOn = 1;
    // Lets a fixed port be bound again while connections of an earlier run linger in TIME_WAIT.
    setsockopt(m_nListenFd, SOL_SOCKET, SO_REUSEADDR, &nOn, sizeof(nOn));
    if (eMode == MODE_ACCEPT_NO_READ)
    {
        // Accepted sockets inherit it: the client's sends back up sooner.
        const int nSmall = 4096;
        setsockopt(m_nListenFd, SOL_SOCKET, SO_RCVBUF, &nSmall, sizeof(nSmall));
    }
    if (nPort < 0 || nPort > 65535)
    {
        Stop();
        return false;
    }
    sockaddr_in addr = Loopback(nPort);
    socklen_t nLen = sizeof(addr);
    // The order matters: getsockname runs after bind to learn the port the system picked for 0.
    // The backlog of 0 keeps the queue short enough for FillAcceptQueue to fill it.
    if (bind(m_nListenFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        listen(m_nListenFd, eMode == MODE_NEVER_ACCEPT ? 0 : 16) != 0 ||
        getsockname(m_nListenFd, reinterpret_cast<sockaddr*>(&addr), &nLen) != 0 ||
        pipe2(m_wakePipe, O_CLOEXEC) != 0)
    {
        Stop();
        return false;
    }
    m_nPort = ntohs(addr.sin_port);
    // A client can vanish between poll and accept; on a blocking listener the accept would then
    // hang the server thread.
    SetNonBlocking(m_nListenFd);
    if (eMode == MODE_NEVER_ACCEPT)
        FillAcceptQueue();
    // The thread starts last because it reads the mode and the descriptors without a lock.
    m_thread = std::thread(&CLoopbackGameServer::Run, this);
    return true;
}

void CLoopbackGameServer::FillAcceptQueue()
{
    // Connect to ourselves until a connect no longer completes: the accept
    // queue is then full and later connects hang in their handshake.
    for (int i = 0; i < 16; ++i)
    {
        const int nFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (nFd < 0)
            return;
        // Stored before the connect so that Stop also closes the one left hanging. The sockets
        // must stay open, or their places in the queue would not be held.
        m_fillerFds.push_back(nFd);
        SetNonBlocking(nFd);
        sockaddr_in addr = Loopback(m_nPort);
        if (connect(nFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0)
            continue;
        pollfd pfd{nFd, POLLOUT, 0};
        // No answer within 200 ms is the sign that the queue is full, which is the aim here.
        if (poll(&pfd, 1, 200) <= 0)
            return;
        int nError = 0;
        socklen_t nLen = sizeof(nError);
        // POLLOUT also reports a connect that failed, so SO_ERROR tells the two apart.
        getsockopt(nFd, SOL_SOCKET, SO_ERROR, &nError, &nLen);
        if (nError != 0)
            return;
    }
}

// Raises the flag, wakes the poll, joins the thread and only then closes descriptors, so the
// thread never polls a closed or reused number. A running pause or handler is waited for. A
// handler must not call this, since it runs on the thread being joined. Calling it twice does no
// harm: everything is reset to -1 or emptied.
void CLoopbackGameServer::Stop()
{
    m_bStop = true;
    if (m_wakePipe[1] >= 0)
    {
        const char c = 1;
        (void)!write(m_wakePipe[1], &c, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_connMutex);
    for (const std::unique_ptr<SConnection>& conn : m_connections)
        close(conn->nFd);
    m_connections.clear();
    for (int nFd : m_fillerFds)
        close(nFd);
    m_fillerFds.clear();
    for (int& nFd : m_wakePipe)
    {
        if (nFd >= 0)
            close(nFd);
        nFd = -1;
    }
    if (m_nListenFd >= 0)
        close(m_nListenFd);
    m_nListenFd = -1;
}

void CLoopbackGameServer::SetOnAccept(const Script& script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onAccept = script;
}

// Replaces an earlier script for the id. Even an empty script counts as one, so the frame then
// goes unanswered and the handler is not asked.
void CLoopbackGameServer::SetReply(unsigned nMsgId, const Script& script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies[nMsgId] = script;
}

void CLoopbackGameServer::SetHandler(const Handler& handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = handler;
}

// The handler stays in place, so it answers every later frame once the scripts are gone.
void CLoopbackGameServer::ClearScripts()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onAccept.clear();
    m_replies.clear();
}

bool CLoopbackGameServer::Send(const Bytes& bytes)
{
    std::lock_guard<std::mutex> lock(m_connMutex);
    // Walks from the newest connection back, skipping those CloseConnections has shut. The lock is
    // held through the write so the server thread cannot close the descriptor or mix its own bytes
    // in.
    for (size_t i = m_connections.size(); i-- > 0;)
    {
        if (!m_connections[i]->bClosedHere)
            return WriteAll(m_connections[i]->nFd, bytes);
    }
    return false;
}

void CLoopbackGameServer::CloseConnections()
{
    // The server thread sees the end of stream and closes the descriptors.
    std::lock_guard<std::mutex> lock(m_connMutex);
    for (const std::unique_ptr<SConnection>& conn : m_connections)
    {
        // Set before the shutdown and under the lock, so ReadFrom finds it when the end of stream
        // arrives and does not count a client close.
        conn->bClosedHere = true;
        shutdown(conn->nFd, SHUT_RDWR);
    }
}

std::vector<CLoopbackGameServer::SFrame> CLoopbackGameServer::GetFrames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

void CLoopbackGameServer::ClearFrames()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.clear();
}

size_t CLoopbackGameServer::GetFrameCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames.size();
}

int CLoopbackGameServer::GetAcceptCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nAccepts;
}

int CLoopbackGameServer::GetPeerCloseCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nPeerCloses;
}

// Returns at once when enough frames are already recorded, and false on timeout. ClearFrames
// lowers the count this compares with.
bool CLoopbackGameServer::WaitForFrames(size_t nCount, int nTimeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(nTimeoutMs),
                              [&] { return m_frames.size() >= nCount; });
}

// The count runs over the object's whole life, across Stop and Start, so nCount is a total and not
// a number of new connections.
bool CLoopbackGameServer::WaitForAccepts(int nCount, int nTimeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(nTimeoutMs),
                              [&] { return m_nAccepts >= nCount; });
}

bool CLoopbackGameServer::WaitForPeerCloses(int nCount, int nTimeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(nTimeoutMs),
                              [&] { return m_nPeerCloses >= nCount; });
}

// Rebuilds the poll list on each pass, so accepted and closed connections need no bookkeeping. The
// listener comes before the connections; a connection accepted in this pass is first polled in the
// next.
void CLoopbackGameServer::Run()
{
    while (!m_bStop)
    {
        std::vector<pollfd> fds;
        fds.push_back(pollfd{m_wakePipe[0], POLLIN, 0});
        // Leaving the listener out keeps the filled queue full.
        if (m_eMode != MODE_NEVER_ACCEPT)
            fds.push_back(pollfd{m_nListenFd, POLLIN, 0});
        // Connections are not polled in this mode, so unread bytes pile up in the kernel until the
        // client's sends stall.
        if (m_eMode != MODE_ACCEPT_NO_READ)
        {
            std::lock_guard<std::mutex> lock(m_connMutex);
            for (const std::unique_ptr<SConnection>& conn : m_connections)
                fds.push_back(pollfd{conn->nFd, POLLIN, 0});
        }
        // A timeout and a failed poll are treated alike: the next pass checks the stop flag and
        // starts over.
        if (poll(fds.data(), fds.size(), kPollMs) <= 0)
            continue;
        for (const pollfd& pfd : fds)
        {
            if (m_bStop)
                return;
            if (!pfd.revents || pfd.fd == m_wakePipe[0])
                continue;
            if (pfd.fd == m_nListenFd)
            {
                Accept();
                continue;
            }
            // The lock covers just the lookup, because ReadFrom and CloseConnection take the same
            // non-recursive mutex themselves.
            SConnection* pConn = nullptr;
            {
                std::lock_guard<std::mutex> lock(m_connMutex);
                for (const std::unique_ptr<SConnection>& conn : m_connections)
                    if (conn->nFd == pfd.fd)
                        pConn = conn.get();
            }
            // Only this thread removes connections, so pConn stays valid.
            if (pConn && !ReadFrom(*pConn))
                CloseConnection(pfd.fd);
        }
    }
}

// Takes one connection per pass; others waiting make the next poll return at once. The accepted
// socket is non-blocking, which ReadFrom and WriteAll depend on.
void CLoopbackGameServer::Accept()
{
    const int nFd = accept4(m_nListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (nFd < 0)
        return;
    // Closed before the count goes up, so a caller returning from WaitForAccepts knows the close
    // has happened.
    if (m_eMode == MODE_CLOSE_AT_ONCE)
        close(nFd);
    Script onAccept;
    int nId = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        nId = ++m_nAccepts;
        m_changed.notify_all();
        // Copied so that the script can pause or write without holding m_mutex.
        onAccept = m_onAccept;
    }
    if (m_eMode == MODE_CLOSE_AT_ONCE)
        return;
    SConnection* pConn = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_connMutex);
        m_connections.push_back(std::unique_ptr<SConnection>(new SConnection{nFd, nId, Bytes(), false}));
        pConn = m_connections.back().get();
    }
    if (!RunScript(*pConn, onAccept))
        CloseConnection(nFd);
}

// Does one recv and then cuts as many whole frames as have gathered; a partial one waits in
// pending. With a 3-byte body the length is 27: if 20 bytes arrive first they are kept, and the
// frame is cut once 7 more come.
bool CLoopbackGameServer::ReadFrom(SConnection& conn)
{
    unsigned char chunk[65536];
    const ssize_t nRead = recv(conn.nFd, chunk, sizeof(chunk), 0);
    if (nRead == 0 || (nRead < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
    {
        bool bClosedHere = false;
        {
            std::lock_guard<std::mutex> lock(m_connMutex);
            bClosedHere = conn.bClosedHere;
        }
        if (!bClosedHere)
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_nPeerCloses;
            m_changed.notify_all();
        }
        return false;
    }
    // Nothing to read right now or an interrupted call: the connection lives on.
    if (nRead < 0)
        return true;
    conn.pending.insert(conn.pending.end(), chunk, chunk + nRead);
    while (conn.pending.size() >= 4)
    {
        const unsigned nLength = GetBigEndian(conn.pending.data());
        // Below 24 the body range would run backwards: a length of 23 would start at byte 20 and
        // end at 19.
        if (nLength < 24 || nLength > kMaxRecordedFrame)
        {
            // Not a frame: record what the header says and give up on the stream.
            SFrame frame{conn.nId, nLength, 0, 0, 0, 0, conn.pending, false};
            std::lock_guard<std::mutex> lock(m_mutex);
            m_frames.push_back(frame);
            m_changed.notify_all();
            conn.pending.clear();
            return true;
        }
        if (conn.pending.size() < nLength)
            break;
        const unsigned char* p = conn.pending.data();
        // For a length of 27 the body is bytes 20 to 22 and the trailer starts at 23. A wrong
        // trailer is only noted in bTailOk; the frame is still answered.
        SFrame frame{conn.nId,
                     nLength,
                     GetBigEndian(p + 4),
                     GetBigEndian(p + 8),
                     GetBigEndian(p + 12),
                     GetBigEndian(p + 16),
                     Bytes(p + 20, p + nLength - 4),
                     GetBigEndian(p + nLength - 4) == 0xFFFFFFFFu};
        // Invalidates p, which is why the frame holds its own copy of the body.
        conn.pending.erase(conn.pending.begin(), conn.pending.begin() + nLength);
        Script reply;
        Handler handler;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::map<unsigned, Script>::const_iterator it = m_replies.find(frame.nMsgId);
            if (it != m_replies.end())
                reply = it->second;
            else
                handler = m_handler;
            // Recorded before any answer goes out, so a client that has its reply will find the
            // frame already counted.
            m_frames.push_back(frame);
            m_changed.notify_all();
        }
        // The handler runs unlocked: it may be slow or read the server's records.
        if (handler)
        {
            // One write step per frame lets RunScript notice a stop between them.
            for (Bytes& bytes : handler(frame))
                reply.push_back(SStep::Write(bytes));
        }
        if (!RunScript(conn, reply))
            return false;
    }
    return true;
}

// Returns false on a stop, a failed write or a CLOSE step, and leaves the actual closing to the
// caller. A pause sleeps on the server thread, so other connections wait too.
bool CLoopbackGameServer::RunScript(SConnection& conn, const Script& script)
{
    for (const SStep& step : script)
    {
        if (m_bStop)
            return false;
        switch (step.eKind)
        {
            case SStep::WRITE:
            {
                // Locked per step: bytes from Send may land between two steps but not inside one.
                std::lock_guard<std::mutex> lock(m_connMutex);
                if (!WriteAll(conn.nFd, step.bytes))
                    return false;
                break;
            }
            case SStep::PAUSE:
                std::this_thread::sleep_for(std::chrono::milliseconds(step.nMs));
                break;
            case SStep::CLOSE:
                return false;
        }
    }
    return true;
}

// The caller holds m_connMutex. On false, part of the bytes may already have been sent.
bool CLoopbackGameServer::WriteAll(int nFd, const Bytes& bytes)
{
    size_t nDone = 0;
    while (nDone < bytes.size())
    {
        // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE
        // and by default end the process.
        const ssize_t nSent = send(nFd, bytes.data() + nDone, bytes.size() - nDone, MSG_NOSIGNAL);
        if (nSent > 0)
        {
            nDone += static_cast<size_t>(nSent);
            continue;
        }
        if (nSent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        pollfd pfd{nFd, POLLOUT, 0};
        if (poll(&pfd, 1, kWriteTimeoutMs) <= 0)
            return false;
    }
    return true;
}

// Closes and removes under one lock, so Send cannot write to a number the system has since given
// to another socket. An unknown descriptor is ignored.
void CLoopbackGameServer::CloseConnection(int nFd)
{
    std::lock_guard<std::mutex> lock(m_connMutex);
    for (size_t i = 0; i < m_connections.size(); ++i)
    {
        if (m_connections[i]->nFd == nFd)
        {
            close(nFd);
            m_connections.erase(m_connections.begin() + static_cast<long>(i));
            return;
        }
    }
}

// The length field is written as given and not compared with the bytes that follow, so a frame can
// claim more or less than it holds.
CLoopbackGameServer::Bytes CLoopbackGameServer::MakeRawFrame(unsigned nLengthField, unsigned nMsgId,
                                                             const Bytes& body, const Bytes& tail)
{
    Bytes out;
    PutBigEndian(out, nLengthField);
    PutBigEndian(out, nMsgId);
    PutBigEndian(out, 0);
    PutBigEndian(out, 0);
    PutBigEndian(out, 0);
    out.insert(out.end(), body.begin(), body.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// The 24 covers five header words and the trailer: a 3-byte body gives a length of 27, which
// ReadFrom accepts.
CLoopbackGameServer::Bytes CLoopbackGameServer::MakeFrame(unsigned nMsgId, const Bytes& body, unsigned nWord0,
                                                          unsigned nWordB, unsigned nWordA)
{
    Bytes out;
    PutBigEndian(out, static_cast<unsigned>(body.size()) + 24);
    PutBigEndian(out, nMsgId);
    PutBigEndian(out, nWord0);
    PutBigEndian(out, nWordB);
    PutBigEndian(out, nWordA);
    out.insert(out.end(), body.begin(), body.end());
    out.insert(out.end(), 4, 0xFF);
    return out;
}

// A length under 24 gives an empty body and so a frame of 24 bytes. Body bytes step by 7 modulo
// 256: id 250 starts 250, 1, 8.
CLoopbackGameServer::Bytes CLoopbackGameServer::MakeFrameOfLength(unsigned nMsgId, unsigned nLength)
{
    Bytes body(nLength > 24 ? nLength - 24 : 0);
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<unsigned char>(nMsgId + i * 7);
    return MakeFrame(nMsgId, body);
}

// Puts several frames into one buffer, so that a single write can carry them back to back.
CLoopbackGameServer::Bytes CLoopbackGameServer::Join(const std::vector<Bytes>& parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}
