// The packet parser on a buffer holding a stream of frames: each frame it takes
// must come back byte for byte when the packet is built again, and a refused
// frame leaves both the packet and the buffer as they were.
#include <cstdint>
#include <cstring>
#include <vector>

#include "Support/DataPacket.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    DataBuffer buf;
    buf.write(pData, static_cast<unsigned>(nSize));
    DataPacket packet;
    DataBuffer rebuilt;
    // Bounded by the bytes: every round either consumes a frame (24 bytes at least) or stops.
    while (buf.getLength() > 0)
    {
        const std::vector<unsigned char> before(buf.getData(), buf.getData() + buf.getLength());
        const bool bOk = packet.parse(buf);
        if (!bOk)
        {
            FUZZ_CHECK(packet.m_nMsgId == 0 && packet.m_Body.getLength() == 0);
            FUZZ_CHECK(buf.getLength() == before.size());
            FUZZ_CHECK(std::memcmp(buf.getData(), before.data(), before.size()) == 0);
            break;
        }
        if (buf.getLength() == before.size())
        {
            // The frame has not fully arrived: nothing consumed, read position back at 0.
            FUZZ_CHECK(buf.getPos() == 0);
            break;
        }
        const unsigned nFrame = static_cast<unsigned>(before.size()) - buf.getLength();
        FUZZ_CHECK(nFrame >= DataPacket::FRAME_OVERHEAD);
        FUZZ_CHECK(packet.m_Body.getLength() == nFrame - DataPacket::FRAME_OVERHEAD);
        // What is left is the rest of the stream, unchanged.
        FUZZ_CHECK(std::memcmp(buf.getData(), before.data() + nFrame, buf.getLength()) == 0);
        packet.buildInto(rebuilt);
        FUZZ_CHECK(rebuilt.getLength() == nFrame);
        FUZZ_CHECK(std::memcmp(rebuilt.getData(), before.data(), nFrame) == 0);
    }
    return 0;
}
