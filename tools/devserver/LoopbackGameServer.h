#ifndef DEVSERVER_LOOPBACK_GAME_SERVER_H
#define DEVSERVER_LOOPBACK_GAME_SERVER_H

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A game server on 127.0.0.1 for the tests and the development server: it
// listens on a port the system picks (or a given one), cuts the frames it
// receives, records each one, answers them with scripted replies or through a
// reply handler and can misbehave on purpose. Every public call is
// thread-safe; Stop (or the destructor) ends the server thread and closes every
// descriptor it opened.
class CLoopbackGameServer
{
public:
    typedef std::vector<unsigned char> Bytes;

    enum EMode
    {
        MODE_NORMAL,        // accepts, reads, records, answers scripts
        MODE_CLOSE_AT_ONCE, // accepts and closes each connection at once
        MODE_NEVER_ACCEPT,  // a full accept queue: connects never complete
        MODE_ACCEPT_NO_READ // accepts but never reads (small receive buffer)
    };

    // One frame as received, header words in frame order.
    struct SFrame
    {
        int nConnection;  // 1 for the first accepted connection, and so on
        unsigned nLength; // the length field
        unsigned nMsgId;
        unsigned nWord0;
        unsigned nWordB;
        unsigned nWordA;
        Bytes body;
        bool bTailOk; // the four trailer bytes were 0xFF
    };

    // One step of a scripted answer.
    struct SStep
    {
        enum EKind
        {
            WRITE, // one write of the bytes
            PAUSE, // sleep nMs
            CLOSE  // close the connection
        };
        EKind eKind;
        Bytes bytes;
        int nMs;

        static SStep Write(const Bytes& bytes) { return SStep{WRITE, bytes, 0}; }
        static SStep Pause(int nMs) { return SStep{PAUSE, Bytes(), nMs}; }
        static SStep Close() { return SStep{CLOSE, Bytes(), 0}; }
    };
    typedef std::vector<SStep> Script;
    // Called on the server thread for each received frame that has no script: the
    // frames to send back, in order (none: the frame goes unanswered).
    typedef std::function<std::vector<Bytes>(const SFrame&)> Handler;

    CLoopbackGameServer();
    ~CLoopbackGameServer();
    CLoopbackGameServer(const CLoopbackGameServer&) = delete;
    CLoopbackGameServer& operator=(const CLoopbackGameServer&) = delete;

    // nPort 0: the system picks the port.
    bool Start(EMode eMode = MODE_NORMAL, int nPort = 0);
    void Stop();
    int GetPort() const { return m_nPort; }
    static const char* GetAddress() { return "127.0.0.1"; }

    // Run on every accepted connection before anything is read.
    void SetOnAccept(const Script& script);
    // Run on the connection every time a frame with this message id arrives.
    void SetReply(unsigned nMsgId, const Script& script);
    void ClearScripts();
    void SetHandler(const Handler& handler);

    // One write to the newest open connection, from the caller's thread.
    bool Send(const Bytes& bytes);
    // Closes every open connection (the server side of it).
    void CloseConnections();

    std::vector<SFrame> GetFrames() const;
    size_t GetFrameCount() const;
    // Forgets the frames recorded so far (long runs that only count replies).
    void ClearFrames();
    int GetAcceptCount() const;
    // Connections that the client closed (the server read its end of stream).
    int GetPeerCloseCount() const;
    bool WaitForFrames(size_t nCount, int nTimeoutMs) const;
    bool WaitForAccepts(int nCount, int nTimeoutMs) const;
    bool WaitForPeerCloses(int nCount, int nTimeoutMs) const;

    // A well-formed frame.
    static Bytes MakeFrame(unsigned nMsgId, const Bytes& body, unsigned nWord0 = 0, unsigned nWordB = 0,
                           unsigned nWordA = 0);
    // A frame of nLength bytes in all (at least 24) with a body of a repeating
    // pattern; the length field says nLength too.
    static Bytes MakeFrameOfLength(unsigned nMsgId, unsigned nLength);
    // Header, body and trailer with any length field, for broken streams.
    static Bytes MakeRawFrame(unsigned nLengthField, unsigned nMsgId, const Bytes& body,
                              const Bytes& tail = Bytes(4, 0xFF));
    static Bytes Join(const std::vector<Bytes>& parts);

private:
    struct SConnection
    {
        int nFd;
        int nId;
        Bytes pending;
        bool bClosedHere; // CloseConnections shut it: its end of stream is ours
    };

    void Run();
    void Accept();
    // False when the connection ended.
    bool ReadFrom(SConnection& conn);
    bool RunScript(SConnection& conn, const Script& script);
    bool WriteAll(int nFd, const Bytes& bytes);
    void CloseConnection(int nFd);
    void FillAcceptQueue();

    EMode m_eMode;
    int m_nListenFd;
    int m_nPort;
    int m_wakePipe[2];
    std::vector<int> m_fillerFds;
    std::thread m_thread;
    std::atomic<bool> m_bStop;

    // Guards the connection list and every write and close on a connection.
    // Only the server thread adds or removes connections.
    std::mutex m_connMutex;
    std::vector<std::unique_ptr<SConnection>> m_connections;

    // Guards the scripts and the records; never held across a write.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Script m_onAccept;
    std::map<unsigned, Script> m_replies;
    Handler m_handler;
    std::vector<SFrame> m_frames;
    int m_nAccepts;
    int m_nPeerCloses;
};

#endif
