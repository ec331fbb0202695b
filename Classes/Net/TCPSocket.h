#ifndef CLIENT_TCP_SOCKET_H
#define CLIENT_TCP_SOCKET_H

#include <atomic>
#include <string>

// Outcome of TCPSocket::Create.
struct SSocketCreateResult
{
    enum
    {
        SCR_Succeed = 0,
        SCR_BadAddressText = 1, // null, or 16 characters or longer
        SCR_SocketFailed = 3,   // no descriptor could be made
        SCR_KeepAliveFailed = 4,
        SCR_NotDottedAddress = 6, // not a dotted IPv4 address, or a port outside 1..65535
        SCR_ConnectFailed = 7,    // the connect failed at once
        SCR_NotConnected = 8,     // not connected after the three waits (or stopped)
    };

    SSocketCreateResult()
        : m_nResult(SCR_BadAddressText)
    {
    }

    int m_nResult;
};

// The client's one connection to a game or world server: a non-blocking IPv4
// TCP socket with a bounded connect, an 8 KiB send buffer and a 64 KiB receive
// ring from which whole frames are cut. Network thread only; no locks.
//
// Every way a connection ends (Destroy, a failed send or receive, the peer's
// close, a bad frame) closes its descriptor, so a socket never holds more than
// one descriptor and holds none while not connected.
class TCPSocket
{
public:
    static const int SEND_BUFFER_SIZE = 8192;
    static const int RECV_RING_SIZE = 65536;
    // Received frames are 24 to 16,384 bytes long (header, body, trailer).
    static const int MIN_FRAME = 24;
    static const int MAX_FRAME = 16384;
    // The connect waits poll the abort flag this often.
    static const int CONNECT_SLICE_MS = 50;

    TCPSocket();
    ~TCPSocket();
    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;

    // Connects to a dotted IPv4 address. When the connect does not complete at
    // once it waits up to three times, attempt i for nWaitSec + i seconds (3, 4
    // and 5 s for 3). An attempt whose wait ends with the connect failed
    // (SO_ERROR set) counts as failed and the next attempt connects afresh.
    // nValue is stored on success. Any connection held before is dropped
    // first. Returns true when connected (result SCR_Succeed).
    bool Create(SSocketCreateResult& result, const char* szIp, int nPort, int nValue, int nWaitSec,
                bool bKeepAlive);
    // The same with the waits in milliseconds: attempt i waits
    // nFirstWaitMs + i * nWaitStepMs.
    bool CreateMs(SSocketCreateResult& result, const char* szIp, int nPort, int nValue, int nFirstWaitMs,
                  int nWaitStepMs, bool bKeepAlive);

    // A flag that, once true, ends a connect wait within CONNECT_SLICE_MS with
    // SCR_NotConnected; null for none. The flag must outlive its use here.
    void SetAbortFlag(const std::atomic<bool>* pAbort) { m_pAbort = pAbort; }

    // Appends one whole frame to the send buffer. False for null bytes, a size
    // <= 0 or no connection. When the frame does not fit it flushes first; if
    // it still does not fit the connection is dropped and the result is false.
    bool SendMsg(void* pBuf, int nSize);
    // One send of the waiting bytes; what the system did not take stays at the
    // front for the next Flush. False when there is no connection or the send
    // failed (the connection is then dropped). Never raises SIGPIPE.
    bool Flush();
    // Delivers at most one whole frame into pBuf (nSize its capacity, at least
    // MAX_FRAME) and sets nSize to the frame's length. False when no whole
    // frame has arrived yet, and when the connection is gone: the peer closed
    // it, a read failed, or the frame's 32-bit length is outside 24..16,384 or
    // its trailer is not four 0xFF bytes (the connection is then dropped
    // rather than read on out of step).
    bool ReceiveMsg(void* pBuf, int& nSize);
    // True while connected. A peer that has closed or a failing connection is
    // dropped and gives false.
    bool Check();
    // Drops the connection: closes the descriptor, empties both buffers.
    void Destroy();

    int GetSocket() const { return m_sockClient; }
    bool IsConnected() const { return m_bConnected && m_sockClient >= 0; }
    int GetValue() const { return m_nValue; }
    // Bytes waiting in the send buffer and bytes held in the receive ring.
    int GetWaitingBytes() const { return m_nOutbufLen; }
    int GetHeldBytes() const { return m_nInbufLen; }

    // True when errno is neither "in progress" nor "would block" (nor an
    // interrupted call).
    static bool hasError();

    // Outcome of CutFrame.
    enum ECut
    {
        CUT_FRAME,       // a whole frame was copied out
        CUT_NEED_HEADER, // fewer than 4 bytes held
        CUT_NEED_BODY,   // the frame has not fully arrived
        CUT_NO_ROOM,     // the frame is longer than the caller's capacity
        CUT_BAD_LENGTH,  // the length is outside MIN_FRAME..MAX_FRAME
        CUT_BAD_TAIL,    // the trailer is not four 0xFF bytes
    };
    // Looks at the nHeld bytes of a RECV_RING_SIZE ring that start at offset
    // nStart (wrapping at the ring's end) and, when they begin with a whole
    // frame, copies it into pDst (nCapacity bytes). nLength gets the frame's
    // length field whenever 4 bytes are held. The ring is not changed: the
    // caller consumes nLength bytes on CUT_FRAME. ReceiveMsg cuts through it.
    static ECut CutFrame(const unsigned char* pRing, int nStart, int nHeld, unsigned char* pDst,
                         int nCapacity, unsigned int& nLength);
    // The dotted text of the first IPv4 address of a host name; "" when it
    // does not resolve.
    static std::string DNS(const std::string& strHost);

private:
    bool OpenDescriptor(SSocketCreateResult& result, bool bKeepAlive);
    void CloseDescriptor();
    void closeSocket();
    // Reads what the descriptor has into the ring; true when the caller may go on.
    bool recvFromSock();

    int m_sockClient;
    unsigned char* m_bufOutput;
    int m_nOutbufLen;
    unsigned char* m_bufInput;
    int m_nInbufLen;
    int m_nInbufStart;
    int m_nValue;
    bool m_bConnected;
    // The peer closed (or the connection failed) after bytes were read in the
    // same pass: the held bytes are delivered first, then the socket is dropped.
    bool m_bPeerGone;
    const std::atomic<bool>* m_pAbort;
};

#endif
