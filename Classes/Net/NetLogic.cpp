/*
 * Moves requests from the main thread to the server connection and replies back, through two
 * queues of heap objects that whoever pops them must delete. SendNetMessage checks and queues a
 * request; the network thread loops over closing a dead connection, sending, receiving and
 * sleeping, and MainThread passes the queued replies to the dispatch hook. A request that could
 * not be sent is reported to the main thread through CSynchronizateLogic. Hooks have to be set
 * before Init, and Stop has to join the thread before the socket is deleted.
 */
#include "Net/NetLogic.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "engine/Console.h"
#include "engine/Limits.h"
#include "engine/UserDefault.h"

#include "Net/NetMessageCache.h"
#include "Net/SocketError.h"
#include "Net/TCPSocket.h"
#include "Support/AutoLock.h"
#include "Support/DynamicNetPackage.h"
#include "Support/Log.h"
#include "Support/SynchronizateLogic.h"

namespace
{
// Request ids whose word0 is the role id; every other id carries the world id.
const unsigned short FIRST_ROLE_ID_REQUEST = 32;
const unsigned short LAST_ROLE_ID_REQUEST = 3000;
// The longest single sleep of the network thread, so that a stop is seen soon.
const int SLEEP_SLICE_MS = 10;

void WriteNetLog(const std::string& strText)
{
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(strText);
}

bool IsInNetPack(const void* pBody)
{
    // The range is half open: the address just past the last byte of the shared buffer does not
    // count as inside.
    const unsigned char* p = static_cast<const unsigned char*>(pBody);
    return p >= _SDynamicNetPackage::g_NetPack &&
           p < _SDynamicNetPackage::g_NetPack + _SDynamicNetPackage::NET_PACK_SIZE;
}
} // namespace

CNetLogic::CNetLogic()
    : m_bStop(false)
    , m_pSocket(new TCPSocket())
    , m_nConnectTypeCount(0)
    , m_nLastConnectTime(0)
    , m_FrameBuffer(MAX_SEND_FRAME)
    , m_pRecvFrame(new unsigned char[RECV_FRAME_SIZE]())
    , m_nServerPort(0)
    , m_nConnectWaitMs(DEFAULT_CONNECT_WAIT_MS)
    , m_nConnectWaitStepMs(DEFAULT_CONNECT_WAIT_STEP_MS)
    , m_nPollIntervalMs(DEFAULT_POLL_INTERVAL_MS)
{
    // Lets a stop break off a connect wait, which would otherwise hold up the join in Stop for
    // seconds.
    m_pSocket->SetAbortFlag(&m_bStop);
}

CNetLogic::~CNetLogic()
{
    // Must come first: once the thread has been joined, nothing else pushes or pops while the
    // queues are emptied.
    Stop();
    ClearQueues();
    delete[] m_pRecvFrame;
}

bool CNetLogic::Init()
{
    // The thread stays joinable until Stop joins it, so a second Init changes nothing.
    if (m_thread.joinable())
        return true;
    // Stop deletes the socket, so a start after a stop needs a new one, tied to the stop flag
    // again.
    if (m_pSocket == nullptr)
    {
        m_pSocket = new TCPSocket();
        m_pSocket->SetAbortFlag(&m_bStop);
    }
    bool bPublished = false;
    {
        // The lock covers this read only, because SetServerAddress below takes the same mutex,
        // which is not recursive.
        CAutoLock<std::mutex> lock(&m_serverMutex);
        bPublished = !m_strServerHost.empty();
    }
    if (!bPublished)
    {
        engine::UserDefault* pDefaults = engine::UserDefault::getInstance();
        SetServerAddress(pDefaults->getStringForKey("ServerIp1"), pDefaults->getIntegerForKey("ServerPort1"));
    }
    // Cleared before the thread starts; a flag left set by an earlier Stop would end SendThread at
    // once.
    m_bStop.store(false);
    m_thread = std::thread(&CNetLogic::SendThread, this);
    return true;
}

void CNetLogic::Stop()
{
    m_bStop.store(true);
    // The thread uses the socket without a lock, so the socket may be deleted only after this
    // join.
    if (m_thread.joinable())
        m_thread.join();
    if (m_pSocket != nullptr)
    {
        m_pSocket->Destroy();
        delete m_pSocket;
        m_pSocket = nullptr;
    }
    // Requests still queued are never sent.
    while (SSendMsg* pMsg = PopSend())
        delete pMsg;
}

bool CNetLogic::SendNetMessage(unsigned short uMsgId, void* pBody, unsigned short uLength, EConnectType eType,
                               bool bKeep, bool bShowWait)
{
    if (uMsgId == 0 || pBody == nullptr || uLength == 0)
        return false;
    // A request that cannot go out whole must not be reported as sent.
    if (uLength + DataPacket::FRAME_OVERHEAD > MAX_SEND_FRAME)
    {
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog(
                "SendNetMessage: request %u refused, a body of %u bytes exceeds the %u-byte frame",
                static_cast<unsigned>(uMsgId), static_cast<unsigned>(uLength), MAX_SEND_FRAME);
        return false;
    }
    // The overflow flag describes the shared send buffer only, so a body kept elsewhere is not
    // refused because of it.
    if (IsInNetPack(pBody) && _SDynamicNetPackage::IsNetPackOverflowed())
    {
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog("SendNetMessage: request %u refused, a value was left out of its body",
                                static_cast<unsigned>(uMsgId));
        return false;
    }

    SSendMsg* pMsg = new SSendMsg();
    pMsg->m_Packet.m_nMsgId = uMsgId;
    uint32_t uRoleId = 0;
    uint32_t uWorldId = 0;
    if (m_Hooks.fnPlayerIds && m_Hooks.fnPlayerIds(uRoleId, uWorldId))
    {
        // Both ends are included: request 104 carries the role id, while 31, 3001 and 5002 carry
        // the world id. Without a player neither is set.
        const bool bRoleId = uMsgId >= FIRST_ROLE_ID_REQUEST && uMsgId <= LAST_ROLE_ID_REQUEST;
        pMsg->m_Packet.m_nWord0 = bRoleId ? uRoleId : uWorldId;
    }
    // The queued packet needs its own body, as the next request is built in the same shared buffer
    // while this one may still be waiting.
    pMsg->m_Packet.m_Body.write(static_cast<const unsigned char*>(pBody), uLength);
    pMsg->m_eConnectType = eType;

    CNetMessageCache* pCache = m_Hooks.fnResendCache ? m_Hooks.fnResendCache() : nullptr;
    bool bKept = false;
    // The copy has to be made before PushSend, after which the network thread may already have
    // sent and deleted the message.
    if (bKeep && pCache != nullptr)
        bKept = pCache->CopyDataPacket(&pMsg->m_Packet, eType);
    if (bShowWait && m_Hooks.fnShowWait)
        m_Hooks.fnShowWait();
    // Only the last request sent can be resent, and only when its copy was kept.
    if (pCache != nullptr)
        pCache->SetResendFlag(bKept);
    // Ownership passes to the queue here; pMsg must not be touched afterwards.
    return PushSend(pMsg);
}

bool CNetLogic::SendPacket(DataPacket* pPacket, EConnectType eType)
{
    if (pPacket == nullptr)
        return false;
    const unsigned nBody = pPacket->m_Body.getLength();
    if (nBody + DataPacket::FRAME_OVERHEAD > MAX_SEND_FRAME)
    {
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog(
                "SendPacket: request %u refused, a body of %u bytes exceeds the %u-byte frame",
                pPacket->m_nMsgId, nBody, MAX_SEND_FRAME);
        return false;
    }
    // A new message is queued, so the caller keeps pPacket and remains responsible for deleting
    // it.
    SSendMsg* pMsg = new SSendMsg();
    pMsg->m_Packet.m_nMsgId = pPacket->m_nMsgId;
    pMsg->m_Packet.m_nWord0 = pPacket->m_nWord0;
    pMsg->m_Packet.m_nWordA = pPacket->m_nWordA;
    pMsg->m_Packet.m_Body.write(pPacket->m_Body.getData(), nBody);
    pMsg->m_eConnectType = eType;
    return PushSend(pMsg);
}

bool CNetLogic::SendLoginLinkCheck(EConnectType eType)
{
    return m_Hooks.fnLinkCheck ? m_Hooks.fnLinkCheck(eType) : false;
}

bool CNetLogic::SendWorldLoginLinkCheck(EConnectType eType)
{
    return m_Hooks.fnWorldLinkCheck ? m_Hooks.fnWorldLinkCheck(eType) : false;
}

void CNetLogic::MainThread()
{
    DispatchMsg();
}

void CNetLogic::DispatchMsg()
{
    // Replies that arrive during the dispatch wait for the next frame.
    const size_t nCount = GetRecvQueueSize();
    for (size_t i = 0; i < nCount; ++i)
    {
        // Packets are popped one at a time, so the receive lock is free while a reply function
        // runs and the network thread can go on queueing.
        DataPacket* pPacket = PopRecv();
        if (pPacket == nullptr)
            break;
        if (m_Hooks.fnDispatch)
            m_Hooks.fnDispatch(*pPacket);
        // The packet ends here, so the dispatch hook must not hold on to the reference it was
        // given.
        delete pPacket;
    }
}

void CNetLogic::SetServerAddress(const std::string& strHost, int nPort)
{
    CAutoLock<std::mutex> lock(&m_serverMutex);
    m_strServerHost = strHost;
    // The resolved address belonged to the previous host; GetServerIp fills it again.
    m_strServerIp.clear();
    m_nServerPort = nPort;
}

std::string CNetLogic::GetServerIp(unsigned int uIndex)
{
    (void)uIndex;
    std::string strHost;
    {
        CAutoLock<std::mutex> lock(&m_serverMutex);
        strHost = m_strServerHost;
    }
    // Resolved outside the lock: the resolver may take a while.
    const std::string strIp = strHost.empty() ? std::string() : DNS(strHost);
    CAutoLock<std::mutex> lock(&m_serverMutex);
    // The player may have chosen another server during the resolving. The result is then returned
    // to this caller but not stored beside the new host.
    if (m_strServerHost == strHost)
        m_strServerIp = strIp;
    return strIp;
}

int CNetLogic::GetServerPort(unsigned int uIndex)
{
    (void)uIndex;
    CAutoLock<std::mutex> lock(&m_serverMutex);
    return m_nServerPort;
}

std::string CNetLogic::GetCheckServerOpenUrl()
{
    // Resolves the name on the calling thread, so this call lasts as long as the resolver takes.
    std::string strHost = GetServerIp(0);
    if (m_nOpenCheckPort != 0)
        strHost += ":" + std::to_string(m_nOpenCheckPort);
    const std::string strUrl = "http://" + strHost + "/test.api";
    engine::consolePrintf("GetCheckServerOpenUrl === %s\n", strUrl.c_str());
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog("GetCheckServerOpenUrl === %s", strUrl.c_str());
    return strUrl;
}

void CNetLogic::SendCheckServerOpen(engine::HttpRequest::Callback fnReply)
{
    engine::HttpRequest request;
    request.setRequestType(engine::HttpRequest::Type::POST);
    request.setUrl(GetCheckServerOpenUrl());
    request.setRequestData("test");
    request.setResponseCallback(std::move(fnReply));
    engine::HttpClient::getInstance()->send(request);
}

void CNetLogic::SetConnectWaits(int nFirstMs, int nStepMs)
{
    // Negative waits become 0.
    m_nConnectWaitMs.store(nFirstMs > 0 ? nFirstMs : 0);
    m_nConnectWaitStepMs.store(nStepMs > 0 ? nStepMs : 0);
}

void CNetLogic::SetPollInterval(int nMs)
{
    // At least 1 ms, since an interval of 0 would make the network thread spin without a pause.
    m_nPollIntervalMs.store(nMs > 1 ? nMs : 1);
}

size_t CNetLogic::GetSendQueueSize()
{
    CAutoLock<std::mutex> lock(&m_sendMutex);
    return m_listSend.size();
}

size_t CNetLogic::GetRecvQueueSize()
{
    CAutoLock<std::mutex> lock(&m_recvMutex);
    return m_listRecv.size();
}

std::string CNetLogic::DNS(const std::string& strHost)
{
    return TCPSocket::DNS(strHost);
}

int CNetLogic::GetCurTime()
{
    const long long nMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    // Keeps the low 32 bits, so the value wraps about every 49.7 days and can be negative:
    // 4294967301 ms becomes 5. It suits short differences, not dates.
    return static_cast<int>(static_cast<unsigned int>(nMs));
}

void CNetLogic::SendThread()
{
    while (!m_bStop.load())
    {
        // Dead connections go first, so that the sends of this pass do not mistake one for a
        // usable connection.
        HandleClose();
        HandlSendFun();
        HandleReceive();
        SleepPollInterval();
    }
}

void CNetLogic::HandleClose()
{
    if (m_pSocket->IsConnected() && !m_pSocket->Check())
        m_pSocket->Destroy();
}

void CNetLogic::HandlSendFun()
{
    // The count is taken once, so requests queued during the pass wait for the next one and cannot
    // keep the thread from receiving.
    const size_t nCount = GetSendQueueSize();
    for (size_t i = 0; i < nCount && !m_bStop.load(); ++i)
    {
        SSendMsg* pMsg = PopSend();
        if (pMsg == nullptr)
            break;
        // A request of type None never opens a connection; when none is open it falls through to
        // the drop report below.
        if (pMsg->m_eConnectType == EConnectType_New)
            Connect();
        else if (pMsg->m_eConnectType == EConnectType_Check && !m_pSocket->Check())
            Connect();
        // Connect may have lasted seconds, so the flag is read again. A request given up because
        // of a stop is deleted without a report.
        if (m_bStop.load())
        {
            delete pMsg;
            return;
        }
        bool bSent = false;
        if (m_pSocket->IsConnected())
        {
            pMsg->m_Packet.buildInto(m_FrameBuffer);
            bSent =
                m_pSocket->SendMsg(m_FrameBuffer.getData(), static_cast<int>(m_FrameBuffer.getLength())) &&
                m_pSocket->Flush();
        }
        // Nothing is retried: the main thread only hears that the request was dropped.
        if (!bSent)
            CSynchronizateLogic::GetInstance()->PushSynchronizate(new CSocketError(pMsg->m_Packet.m_nMsgId));
        delete pMsg;
    }
    // What the system did not take in one send goes out on a later pass, not only behind
    // the next request.
    if (m_pSocket->IsConnected() && m_pSocket->GetWaitingBytes() > 0)
        m_pSocket->Flush();
}

void CNetLogic::HandleReceive()
{
    // A bounded number of frames per pass, so that a flood of replies cannot starve the sends.
    const engine::Limits& limits = engine::Limits::get();
    const unsigned nFramesPerPass = limits.m_nFramesPerPass.load();
    // A limit of 0 counts as 1, otherwise no reply would ever be read.
    const unsigned nMaxFrames = nFramesPerPass > 0 ? nFramesPerPass : 1;
    bool bCut = false;
    for (unsigned n = 0; n < nMaxFrames && !m_bStop.load() && m_pSocket->IsConnected(); ++n)
    {
        // Goes in as the buffer's capacity and comes back as the frame's length, so it has to be
        // reset for each frame.
        int nSize = RECV_FRAME_SIZE;
        if (!m_pSocket->ReceiveMsg(m_pRecvFrame, nSize))
            break;
        bCut = true;
        DataBuffer frame(static_cast<unsigned>(nSize));
        frame.write(m_pRecvFrame, static_cast<unsigned>(nSize));
        DataPacket* pPacket = new DataPacket();
        // A frame that fails to parse keeps message id 0, which the dispatch ignores.
        pPacket->parse(frame);
        // From here the packet belongs to the queue, and the main thread deletes it after the
        // dispatch.
        PushRecv(pPacket);
    }
    CheckStalledFrame(bCut);
}

void CNetLogic::CheckStalledFrame(bool bCut)
{
    using Clock = std::chrono::steady_clock;
    // Only a begun frame counts: an idle connection holds nothing and is left alone.
    if (!m_pSocket->IsConnected() || m_pSocket->GetHeldBytes() == 0)
    {
        m_bPartialFrame = false;
        return;
    }
    const Clock::time_point now = Clock::now();
    // The time starts when a part is first seen and starts again whenever this pass completed a
    // frame, so a slow but advancing stream is not closed.
    if (!m_bPartialFrame || bCut)
    {
        m_bPartialFrame = true;
        m_tPartialSince = now;
        return;
    }
    const auto nStalledMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - m_tPartialSince).count();
    // With a limit of 5000 ms, a part first seen at 0 is left alone at 4999 and its connection
    // closed at 5000.
    if (nStalledMs < static_cast<long long>(engine::Limits::get().m_nStalledFrameMs))
        return;
    WriteNetLog("CNetLogic: no frame completed for " + std::to_string(nStalledMs) +
                " ms; closing the connection");
    // As a dead connection is closed: the next request reconnects as its connect type asks.
    m_pSocket->Destroy();
    m_bPartialFrame = false;
}

void CNetLogic::Connect()
{
    SSocketCreateResult result;
    // Resolved before the old connection is closed, and read anew each time, so a server published
    // since the last connect takes effect here.
    const std::string strIp = GetServerIp(0);
    const int nPort = GetServerPort(0);
    m_pSocket->Destroy();
    // The mark described the old connection; left set, it would charge the old waiting time to the
    // new one.
    m_bPartialFrame = false;
    WriteNetLog("ZuTest:Connect2");
    m_pSocket->CreateMs(result, strIp.c_str(), nPort, 0, m_nConnectWaitMs.load(), m_nConnectWaitStepMs.load(),
                        false);
    WriteNetLog("ZuTest:Connect2---rect");
    // A failed attempt is torn down, so the request that asked for it finds no connection and is
    // reported as dropped.
    if (result.m_nResult != SSocketCreateResult::SCR_Succeed)
        m_pSocket->Destroy();
    m_nLastConnectTime = GetCurTime();
}

void CNetLogic::SleepPollInterval()
{
    using Clock = std::chrono::steady_clock;
    // The steady clock keeps the pause right when the wall clock is changed. An interval of 25 ms
    // is slept as roughly 10, 10 and 5 ms, with the stop flag read before each slice.
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(m_nPollIntervalMs.load());
    while (!m_bStop.load())
    {
        const Clock::time_point now = Clock::now();
        if (now >= end)
            return;
        const Clock::duration slice = std::chrono::milliseconds(SLEEP_SLICE_MS);
        std::this_thread::sleep_for(end - now < slice ? end - now : slice);
    }
}

bool CNetLogic::PushSend(SSendMsg* pMsg)
{
    CAutoLock<std::mutex> lock(&m_sendMutex);
    m_listSend.push_back(pMsg);
    // Still under the lock, so the network thread cannot have popped and deleted the message yet.
    // PopSend takes the count down by the same test.
    if (pMsg->m_eConnectType != EConnectType_None)
        ++m_nConnectTypeCount;
    return true;
}

SSendMsg* CNetLogic::PopSend()
{
    CAutoLock<std::mutex> lock(&m_sendMutex);
    // An empty queue gives null, which ends the loops that drain it.
    if (m_listSend.empty())
        return nullptr;
    SSendMsg* pMsg = m_listSend.front();
    m_listSend.pop_front();
    if (pMsg->m_eConnectType != EConnectType_None)
        --m_nConnectTypeCount;
    return pMsg;
}

void CNetLogic::PushRecv(DataPacket* pPacket)
{
    CAutoLock<std::mutex> lock(&m_recvMutex);
    m_listRecv.push_back(pPacket);
}

DataPacket* CNetLogic::PopRecv()
{
    CAutoLock<std::mutex> lock(&m_recvMutex);
    if (m_listRecv.empty())
        return nullptr;
    DataPacket* pPacket = m_listRecv.front();
    m_listRecv.pop_front();
    return pPacket;
}

void CNetLogic::ClearQueues()
{
    // Popping through the same functions keeps the connect-type count in step with the list.
    while (SSendMsg* pMsg = PopSend())
        delete pMsg;
    while (DataPacket* pPacket = PopRecv())
        delete pPacket;
}
