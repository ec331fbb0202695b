// The socket's frame cutter over its receive ring: the input is the ring's
// starting offset and the bytes held from there on, so frames, lengths and
// trailers straddle the ring's end wherever the offset puts them.
#include <cstdint>
#include <cstring>
#include <vector>

#include "Net/TCPSocket.h"
#include "fuzz/FuzzCheck.h"

namespace
{
// The same ring for every input: a fresh 64 KiB per input would only slow the run.
unsigned char g_ring[TCPSocket::RECV_RING_SIZE];
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 4)
        return 0;
    // Two bytes of start offset (the top bit folds it onto the ring's last 256
    // bytes, where wrapping happens), two bytes of caller capacity, then the bytes.
    const unsigned nRaw = (static_cast<unsigned>(pData[0]) << 8) | pData[1];
    const int nStart = (nRaw & 0x8000u) ? TCPSocket::RECV_RING_SIZE - 1 - static_cast<int>(nRaw & 0xFFu)
                                        : static_cast<int>(nRaw);
    const int nCapacityRaw = (pData[2] << 8) | pData[3];
    const int nCapacity = nCapacityRaw == 0 ? TCPSocket::MAX_FRAME : nCapacityRaw;
    const uint8_t* pHeld = pData + 4;
    int nHeld = static_cast<int>(nSize - 4);
    if (nHeld > TCPSocket::RECV_RING_SIZE)
        nHeld = TCPSocket::RECV_RING_SIZE;

    std::memset(g_ring, 0xA5, sizeof(g_ring));
    for (int i = 0; i < nHeld; ++i)
        g_ring[(nStart + i) % TCPSocket::RECV_RING_SIZE] = pHeld[i];

    // Exactly the caller's capacity, so a copy past it is an overflow.
    std::vector<unsigned char> dst(static_cast<size_t>(nCapacity));
    int nHead = nStart;
    int nLeft = nHeld;
    int nDone = 0;
    for (;;)
    {
        unsigned int nLength = 0;
        const TCPSocket::ECut eCut =
            TCPSocket::CutFrame(g_ring, nHead, nLeft, dst.data(), nCapacity, nLength);
        if (eCut != TCPSocket::CUT_FRAME)
        {
            // Each refusal matches the bytes that caused it.
            FUZZ_CHECK(eCut != TCPSocket::CUT_NEED_HEADER || nLeft < 4);
            FUZZ_CHECK(eCut != TCPSocket::CUT_NEED_BODY || static_cast<int>(nLength) > nLeft);
            FUZZ_CHECK(eCut != TCPSocket::CUT_NO_ROOM || static_cast<int>(nLength) > nCapacity);
            FUZZ_CHECK(eCut != TCPSocket::CUT_BAD_LENGTH ||
                       nLength < static_cast<unsigned>(TCPSocket::MIN_FRAME) ||
                       nLength > static_cast<unsigned>(TCPSocket::MAX_FRAME));
            break;
        }
        const int nFrame = static_cast<int>(nLength);
        FUZZ_CHECK(nFrame >= TCPSocket::MIN_FRAME && nFrame <= TCPSocket::MAX_FRAME);
        FUZZ_CHECK(nFrame <= nLeft && nFrame <= nCapacity);
        // The frame is the next bytes of the stream, whole and in order, trailer included.
        FUZZ_CHECK(std::memcmp(dst.data(), pHeld + nDone, static_cast<size_t>(nFrame)) == 0);
        for (int i = nFrame - 4; i < nFrame; ++i)
            FUZZ_CHECK(dst[static_cast<size_t>(i)] == 0xFF);
        nHead = (nHead + nFrame) % TCPSocket::RECV_RING_SIZE;
        nLeft -= nFrame;
        nDone += nFrame;
    }
    return 0;
}
