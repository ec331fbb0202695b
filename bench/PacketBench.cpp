// Frames built and parsed, bodies encoded and decoded, each beside a plain
// memcpy of the same number of bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Support/DataBuffer.h"
#include "Support/DataPacket.h"
#include "Support/DynamicNetPackage.h"

namespace
{
// Measures the cost of packing and unpacking network messages at two levels: whole frames through
// DataPacket and DataBuffer, and message bodies through _SDynamicNetPackage. Inputs are prepared
// before each timed loop, and the decoding benchmarks first produce their input with the matching
// encoder. The memcpy benchmarks run on the same byte counts and show the lowest cost to expect.
// Encoded bodies are read from the static buffer g_NetPack, so a body that must outlast its
// package is copied out first.
DataPacket MakePacket(unsigned nBody)
{
    DataPacket packet;
    packet.m_nMsgId = 38;
    packet.m_nWord0 = 1234;
    std::vector<unsigned char> body(nBody);
    for (unsigned i = 0; i < nBody; ++i)
        body[i] = static_cast<unsigned char>(i);
    packet.m_Body.write(body.data(), nBody);
    return packet;
}

// Shared loop of the memcpy baselines. The two barriers make the compiler treat the destination as
// read, so the copy cannot be dropped.
void CopyBytes(benchmark::State& state, size_t nBytes)
{
    std::vector<unsigned char> src(nBytes, 0x5A), dst(nBytes);
    for (auto _ : state)
    {
        std::memcpy(dst.data(), src.data(), nBytes);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * nBytes));
}

void BM_FrameBuild(benchmark::State& state)
{
    DataPacket packet = MakePacket(static_cast<unsigned>(state.range(0)));
    // One buffer serves all iterations, in contrast to BM_FrameBuildNew, which gets a new one per
    // frame.
    DataBuffer frame;
    for (auto _ : state)
    {
        packet.buildInto(frame);
        benchmark::DoNotOptimize(frame.getData());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.getLength()));
}

void BM_FrameBuildNew(benchmark::State& state)
{
    DataPacket packet = MakePacket(static_cast<unsigned>(state.range(0)));
    size_t nFrame = 0;
    for (auto _ : state)
    {
        DataBuffer* pFrame = packet.build();
        nFrame = pFrame->getLength();
        benchmark::DoNotOptimize(pFrame->getData());
        // The caller owns the frame that build returns, so the time includes its release as well
        // as its allocation.
        delete pFrame;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * nFrame));
}

// One received frame copied into a buffer and parsed, as the network thread does.
void BM_FrameParse(benchmark::State& state)
{
    DataPacket source = MakePacket(static_cast<unsigned>(state.range(0)));
    DataBuffer frame;
    source.buildInto(frame);
    const unsigned nFrame = frame.getLength();
    // Created with the frame's length and reused, as is the packet, so neither is constructed
    // inside the loop.
    DataBuffer received(nFrame);
    DataPacket packet;
    for (auto _ : state)
    {
        received.write(frame.getData(), nFrame);
        if (!packet.parse(received))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(packet.m_Body.getData());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * nFrame));
}

void BM_FrameMemcpy(benchmark::State& state)
{
    // The argument is a body size, so the frame overhead is added to copy as many bytes as a whole
    // frame has.
    CopyBytes(state, static_cast<size_t>(state.range(0)) + DataPacket::FRAME_OVERHEAD);
}

// A body shaped like a typical request or reply: ints, 64-bit ids, two texts
// and an int array, repeated nGroups times.
const char kName[] = "a player name of thirty bytes.";
const int kArray[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Any change to the order or types here must be repeated in BM_BodyDecode, which pops the same
// fields in the same order.
void EncodeBody(_SDynamicNetPackage& pack, int nGroups)
{
    for (int g = 0; g < nGroups; ++g)
    {
        for (int i = 0; i < 8; ++i)
            pack << (g * 8 + i);
        pack << 0x0102030405060708ull << 0x1112131415161718ull;
        // sizeof counts the terminating zero, so each text is 31 bytes. The fields of a group hold
        // 32 + 16 + 31 + 31 + 64 = 174 bytes; a group of 180 leaves 2 more for each of the three
        // dynamic fields.
        pack.PushDynamic(kName, sizeof(kName));
        pack.PushDynamic(kName, sizeof(kName));
        pack.PushDynamic(kArray, sizeof(kArray));
    }
}

size_t BodyBytes(int nGroups)
{
    // The size is taken from a real encoding, so it follows any change to EncodeBody.
    _SDynamicNetPackage pack;
    EncodeBody(pack, nGroups);
    return pack.GetLength();
}

void BM_BodyEncode(benchmark::State& state)
{
    const int nGroups = static_cast<int>(state.range(0));
    size_t nBytes = 0;
    for (auto _ : state)
    {
        _SDynamicNetPackage pack;
        EncodeBody(pack, nGroups);
        nBytes = pack.GetLength();
        benchmark::DoNotOptimize(_SDynamicNetPackage::g_NetPack);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * nBytes));
}

void BM_BodyDecode(benchmark::State& state)
{
    const int nGroups = static_cast<int>(state.range(0));
    std::vector<unsigned char> body;
    {
        _SDynamicNetPackage pack;
        EncodeBody(pack, nGroups);
        // Copied out of the static buffer, so that decoding reads memory of its own.
        body.assign(_SDynamicNetPackage::g_NetPack, _SDynamicNetPackage::g_NetPack + pack.GetLength());
    }
    char szText[64];
    int values[16];
    for (auto _ : state)
    {
        // The length is passed as an unsigned short; the largest body used, 90 * 180 = 16200
        // bytes, fits.
        _SDynamicNetPackage pack(body.data(), static_cast<unsigned short>(body.size()));
        // Summing something from each kind of field keeps the decoding from being optimised away.
        // The first group adds 28 for the ints, 8 + 24 for the low bytes of the ids and 4 + 112
        // for the array and text, 176 in all.
        long long nSum = 0;
        for (int g = 0; g < nGroups; ++g)
        {
            for (int i = 0; i < 8; ++i)
                nSum += pack.Pop<int>();
            nSum += static_cast<long long>(pack.Pop<unsigned long long>() & 0xFF);
            nSum += static_cast<long long>(pack.Pop<unsigned long long>() & 0xFF);
            pack.PopDynamic(szText, sizeof(szText));
            pack.PopDynamic(szText, sizeof(szText));
            pack.PopDynamic(values, sizeof(values));
            nSum += values[3] + szText[2];
        }
        // Checked once after all pops of an iteration, not after each one.
        if (!pack.IsOk())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void BM_BodyMemcpy(benchmark::State& state)
{
    CopyBytes(state, BodyBytes(static_cast<int>(state.range(0))));
}
} // namespace

// Body sizes of a link message, a mid-sized reply and the largest received frame.
BENCHMARK(BM_FrameBuild)->Arg(39)->Arg(1024)->Arg(16360);
BENCHMARK(BM_FrameBuildNew)->Arg(39)->Arg(1024)->Arg(16360);
BENCHMARK(BM_FrameParse)->Arg(39)->Arg(1024)->Arg(16360);
// Uses the same arguments as the frame benchmarks, so the rows can be compared directly.
BENCHMARK(BM_FrameMemcpy)->Arg(39)->Arg(1024)->Arg(16360);
// Groups of 180 bytes: one, about 1 KiB and about 16 KiB of body.
BENCHMARK(BM_BodyEncode)->Arg(1)->Arg(6)->Arg(90);
// The argument is the group count, giving bodies of 180, 1080 and 16200 bytes.
BENCHMARK(BM_BodyDecode)->Arg(1)->Arg(6)->Arg(90);
BENCHMARK(BM_BodyMemcpy)->Arg(1)->Arg(6)->Arg(90);
