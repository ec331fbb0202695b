#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "engine/HttpClient.h"

#include "Support/DataBuffer.h"
#include "Support/DataPacket.h"

class CNetMessageCache;
class TCPSocket;

// How a queued request reaches the server. Any other value behaves as 0 (the type is an int
// so that such a value is well defined).
enum EConnectType : int
{
    EConnectType_None = 0,  // send on the current connection
    EConnectType_New = 1,   // close the current connection and open a fresh one first
    EConnectType_Check = 2, // open a fresh connection only when the current one is not alive
};

// One queued request: the packet and how to connect for it.
struct SSendMsg
{
    DataPacket m_Packet;
    EConnectType m_eConnectType = EConnectType_None;
};

// What the network logic needs of the game above it; the network root sets them. An unset
// hook does nothing: no wait panel, no link message, word0 0, nothing kept, replies dropped.
struct SNetLogicHooks
{
    // Shows the wait panel.
    std::function<void()> fnShowWait;
    // Queue the link message of the game server and of the world server.
    std::function<bool(EConnectType)> fnLinkCheck;
    std::function<bool(EConnectType)> fnWorldLinkCheck;
    // The player's role id and world id; false while there is no player.
    std::function<bool(uint32_t& uRoleId, uint32_t& uWorldId)> fnPlayerIds;
    // The cache that keeps the last resendable request; null while there is none.
    std::function<CNetMessageCache*()> fnResendCache;
    // Hands one received packet to the reply registry.
    std::function<void(DataPacket&)> fnDispatch;
};

// Connects the game logic on the main thread with the server connection, which a thread of
// its own owns.
//
// Main thread: SendNetMessage / SendPacket queue requests, SetServerAddress publishes the
// server to connect to, MainThread (once per frame) hands the replies received so far to the
// reply-function table. Network thread, every poll interval (10 ms): drop a dead connection,
// send every queued request (connecting first as its connect type asks), read and cut whole
// frames into the receive queue.
//
// A sender queues the link message first (a fresh connection, its body built in the shared
// send buffer), then builds its own body in that buffer and hands it over right away:
//
//   pNet->SendLoginLinkCheck(EConnectType_New);
//   _SDynamicNetPackage pack;                        // a writer over g_NetPack, length 0
//   pack << nShopId << nGoodsId;
//   return pNet->SendNetMessage(104, _SDynamicNetPackage::g_NetPack, pack.GetLength(),
//                               EConnectType_None, bKeep, bShowWait);
//
// What the network logic needs of the game (the wait panel, the link messages, the player's
// ids, the resend cache, the reply registry) comes through the hooks the network root sets.
//
// Shared between the threads, and nothing else: the send queue and the receive queue (each
// with its own mutex, held for one list operation only and never together), the server slot
// (its own mutex), the stop flag and the settings (atomics). The socket is touched by the
// network thread only, and by Stop after that thread has ended.
class CNetLogic
{
public:
    // Frames sent are at most this long (header, body, trailer).
    static constexpr unsigned MAX_SEND_FRAME = 8192;
    // Received frames are cut into a buffer of this size.
    static constexpr int RECV_FRAME_SIZE = 16384;

    // Default settings: three connect waits of 3, 4 and 5 s, a poll every 10 ms.
    static constexpr int DEFAULT_CONNECT_WAIT_MS = 3000;
    static constexpr int DEFAULT_CONNECT_WAIT_STEP_MS = 1000;
    static constexpr int DEFAULT_POLL_INTERVAL_MS = 10;

    CNetLogic();
    ~CNetLogic();
    CNetLogic(const CNetLogic&) = delete;
    CNetLogic& operator=(const CNetLogic&) = delete;

    // Starts the network thread (once). When no server has been published yet, publishes
    // the one the user-default store remembers ("ServerIp1", "ServerPort1"). True.
    bool Init();
    // Sets the stop flag, which the thread checks between requests and within connect
    // waits, waits for the thread to end, drops the connection and deletes the socket.
    // Requests still queued are not sent. Safe to call again.
    void Stop();
    bool IsStopped() const { return m_bStop.load(); }
    bool IsRunning() const { return m_thread.joinable(); }

    // Queues one request; main thread. Refused (false, nothing queued, nothing shown) when
    // the id, the body or the length is 0, and with one log line when its frame would
    // exceed MAX_SEND_FRAME or the body is the shared send buffer and a value was left out
    // of it. Word0 is the player's role id for ids 32 to 3000 and the world id otherwise.
    // bKeep keeps a copy for the load-fail panel's resend; the resend flag is set to whether
    // this request was kept, so only the last request sent can be resent. bShowWait shows
    // the wait panel.
    bool SendNetMessage(unsigned short uMsgId, void* pBody, unsigned short uLength, EConnectType eType,
                        bool bKeep, bool bShowWait);
    // Queues a copy of a packet (message id, word0, word A, body) as it is; the resend
    // cache uses it. False for null or a frame above MAX_SEND_FRAME.
    bool SendPacket(DataPacket* pPacket, EConnectType eType);
    // The link message of the game server (38) or of the world server (5002), which opens
    // a fresh connection for the request that follows it with connect type 0.
    bool SendLoginLinkCheck(EConnectType eType);
    bool SendWorldLoginLinkCheck(EConnectType eType);

    // Main thread, before Init.
    void SetHooks(const SNetLogicHooks& hooks) { m_Hooks = hooks; }

    // Once per frame on the main thread: dispatches the replies queued so far.
    void MainThread();

    // Publishes the server to connect to (a host name or a dotted address, and a port);
    // main thread, whenever the player's choice changes. The network thread reads only this.
    void SetServerAddress(const std::string& strHost, int nPort);
    // The published server's address resolved to dotted text ("" when it does not
    // resolve), and its port. The argument is not used.
    std::string GetServerIp(unsigned int uIndex);
    int GetServerPort(unsigned int uIndex);
    // "http://" + GetServerIp(0) + "/test.api", for the server-open check; with an
    // open-check port other than 0 the address carries that port.
    std::string GetCheckServerOpenUrl();
    // Posts "test" to that address; the reply ("success" for an open server) goes to the
    // callback on the main thread. Main thread.
    void SendCheckServerOpen(engine::HttpRequest::Callback fnReply);
    // 0 (the default) leaves the check on the scheme's port 80. Main thread.
    void SetOpenCheckPort(int nPort) { m_nOpenCheckPort = nPort > 0 && nPort < 65536 ? nPort : 0; }
    int GetOpenCheckPort() const { return m_nOpenCheckPort; }

    // Settings. Connect attempt i waits nFirstMs + i * nStepMs (3, 4 and 5 s by default);
    // the thread polls every nMs. Any thread, any time; tests shorten them.
    void SetConnectWaits(int nFirstMs, int nStepMs);
    void SetPollInterval(int nMs);
    int GetConnectWaitMs() const { return m_nConnectWaitMs.load(); }
    int GetConnectWaitStepMs() const { return m_nConnectWaitStepMs.load(); }
    int GetPollInterval() const { return m_nPollIntervalMs.load(); }

    // Requests waiting for the network thread, and replies waiting for the main thread.
    size_t GetSendQueueSize();
    size_t GetRecvQueueSize();

    // The dotted text of the first IPv4 address of a host name; "" when it does not resolve.
    static std::string DNS(const std::string& strHost);
    // Wall-clock milliseconds in a 32-bit int.
    static int GetCurTime();

private:
    // Network thread.
    void SendThread();
    void HandleClose();
    void HandlSendFun();
    void HandleReceive();
    // Closes a connection whose begun frame has not completed within the stall limit.
    void CheckStalledFrame(bool bCut);
    void Connect();
    void SleepPollInterval();

    // Main thread.
    void DispatchMsg();

    bool PushSend(SSendMsg* pMsg);
    SSendMsg* PopSend();
    void PushRecv(DataPacket* pPacket);
    DataPacket* PopRecv();
    void ClearQueues();

    std::list<SSendMsg*> m_listSend;
    std::mutex m_sendMutex;
    std::list<DataPacket*> m_listRecv;
    std::mutex m_recvMutex;
    std::atomic<bool> m_bStop;
    TCPSocket* m_pSocket;
    std::thread m_thread;
    // Queued requests with a connect type other than 0; guarded by the send mutex.
    int m_nConnectTypeCount;
    // Network thread only.
    int m_nLastConnectTime;
    // Since when the receive ring has held part of a frame with no frame completed.
    bool m_bPartialFrame = false;
    std::chrono::steady_clock::time_point m_tPartialSince;
    DataBuffer m_FrameBuffer;
    unsigned char* m_pRecvFrame;

    // The server slot: published by the main thread, read by the network thread.
    std::mutex m_serverMutex;
    std::string m_strServerHost;
    std::string m_strServerIp;
    int m_nServerPort;

    std::atomic<int> m_nConnectWaitMs;
    std::atomic<int> m_nConnectWaitStepMs;
    std::atomic<int> m_nPollIntervalMs;

    // Main thread only.
    SNetLogicHooks m_Hooks;
    int m_nOpenCheckPort = 0;
};
