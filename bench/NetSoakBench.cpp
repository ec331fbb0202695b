// A long run of requests through the network logic against the loopback game server, with
// the network thread polling every 1 ms: requests per second, and the process's own resident
// memory and its open descriptors before and after 10,000 requests, measured once an equal
// run has warmed the allocator up. Memory means something only in a build without
// sanitizers (their shadow memory and quarantine grow by design):
//
//   cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLIENT_BUILD_TESTS=OFF
//   cmake --build build/rel --target benchmarks && build/rel/benchmarks --benchmark_filter=NetSoak
//
// The run reports an error when a descriptor stayed open or, without sanitizers, when the
// memory grew by more than 64 KiB: a packet kept per request (over 1 MiB) shows there.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <thread>
#include <unistd.h>

#include "devserver/LoopbackGameServer.h"

#include "Net/NetLogic.h"
#include "Support/MsgHandleDataMgr.h"
#include "Support/SynchronizateLogic.h"
#include "game/GameNetMgr.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define NET_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define NET_SOAK_SANITIZED 1
#endif
#endif
#ifndef NET_SOAK_SANITIZED
#define NET_SOAK_SANITIZED 0
#endif

namespace
{
using Server = CLoopbackGameServer;

const unsigned short REQUEST = 40;
const unsigned short REPLY = 34990;
// One round: the link message on a fresh connection and the requests behind it.
const int REQUESTS_PER_ROUND = 100;
const int ROUNDS = 100;
const long MAX_GROWTH_KB = 64;

long g_nReplies = 0;

bool CountReply(unsigned short, unsigned int, unsigned int, unsigned int, void*, unsigned short)
{
    ++g_nReplies;
    return true;
}

// Resident memory that is the process's own (heap, stacks), in KiB: the resident pages less
// those backed by files, so that library code paged in on first use does not count.
long ResidentKb()
{
    long nSize = 0;
    long nResident = 0;
    long nShared = 0;
    FILE* pFile = std::fopen("/proc/self/statm", "r");
    if (pFile == nullptr)
        return -1;
    const int nRead = std::fscanf(pFile, "%ld %ld %ld", &nSize, &nResident, &nShared);
    std::fclose(pFile);
    if (nRead != 3)
        return -1;
    return (nResident - nShared) * (sysconf(_SC_PAGESIZE) / 1024);
}

int CountOpenFds()
{
    int nCount = 0;
    DIR* pDir = opendir("/proc/self/fd");
    if (pDir == nullptr)
        return -1;
    while (readdir(pDir))
        ++nCount;
    closedir(pDir);
    return nCount;
}

// Open descriptors once the server has closed its end of every connection the client
// dropped (it closes it right after it saw the close).
int SettledFds(const Server& server, int nRounds)
{
    server.WaitForPeerCloses(nRounds - 1, 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return CountOpenFds();
}

// Sends one round and runs the reply dispatch until every request is answered (5 s at most).
bool RunRound(Server& server)
{
    CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
    const long nExpected = g_nReplies + REQUESTS_PER_ROUND - 1;
    if (!pNet->SendLoginLinkCheck(EConnectType_New))
        return false;
    unsigned char body[4] = {1, 2, 3, 4};
    for (int i = 1; i < REQUESTS_PER_ROUND; ++i)
    {
        body[0] = static_cast<unsigned char>(i);
        if (!pNet->SendNetMessage(REQUEST, body, sizeof(body), EConnectType_None, false, false))
            return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (g_nReplies < nExpected)
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        CGameNetMgr::m_pInstance->FrameOnMove(0.0f);
    }
    // The server's record of the frames is the harness's memory, not the client's.
    server.ClearFrames();
    return true;
}

void BM_NetSoak(benchmark::State& state)
{
    Server server;
    if (!server.Start())
    {
        state.SkipWithError("the loopback server did not start");
        return;
    }
    server.SetReply(REQUEST, {Server::SStep::Write(Server::MakeFrame(REPLY, Server::Bytes{0x40}))});
    CGameNetMgr::m_pInstance = new CGameNetMgr();
    CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->RegistSystemHandle(REPLY, &CountReply);
    CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
    pNet->SetServerAddress(Server::GetAddress(), server.GetPort());
    pNet->SetPollInterval(1);
    pNet->Init();

    // The whole run is one iteration, so that nothing of the benchmark's own machinery
    // falls between the two measurements; only the measured rounds are timed.
    bool bOk = true;
    long nKbBefore = 0;
    long nKbAfter = 0;
    int nFdsBefore = 0;
    int nFdsAfter = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < ROUNDS && bOk; ++i)
            bOk = RunRound(server);
        // Descriptors first: listing them allocates a buffer that the second listing reuses.
        nFdsBefore = SettledFds(server, ROUNDS);
        nKbBefore = ResidentKb();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < ROUNDS && bOk; ++i)
            bOk = RunRound(server);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        nKbAfter = ResidentKb();
        nFdsAfter = SettledFds(server, 2 * ROUNDS);
    }

    pNet->Stop();
    CGameNetMgr::DestroyInstance();
    CSynchronizateLogic::GetInstance()->Clear();
    server.Stop();

    state.SetItemsProcessed(static_cast<int64_t>(ROUNDS) * REQUESTS_PER_ROUND);
    state.counters["rss_before_kb"] = static_cast<double>(nKbBefore);
    state.counters["rss_growth_kb"] = static_cast<double>(nKbAfter - nKbBefore);
    state.counters["fds_growth"] = nFdsAfter - nFdsBefore;
    if (!bOk)
        state.SkipWithError("a round was not answered within 5 s");
    else if (nFdsAfter != nFdsBefore)
        state.SkipWithError("descriptors stayed open");
    else if (!NET_SOAK_SANITIZED && nKbAfter - nKbBefore > MAX_GROWTH_KB)
        state.SkipWithError("the memory grew over 10,000 requests");
}
} // namespace

// 100 rounds of 100 requests warm up, 100 more are measured.
BENCHMARK(BM_NetSoak)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
