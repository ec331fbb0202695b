/*
 * Pins DataPacket's wire format and DataBuffer's storage rules to bytes written out by hand. Each
 * table case is built into a frame, compared byte for byte, and the same buffer is parsed back, so
 * both directions are checked against one expectation. A frame is its total length, the id, three
 * words, the body and four 0xFF bytes; the numbers are big-endian, and 24 bytes surround the body.
 * Further tests cover refused, partial and adjoining frames, then the buffer's capacity steps and
 * read position.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "Support/DataBuffer.h"
#include "Support/DataPacket.h"

namespace
{
using Bytes = std::vector<unsigned char>;

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Takes the full getLength(), so surplus bytes after a correct frame also fail a comparison.
Bytes Frame(const DataBuffer& buf)
{
    return Bytes(buf.getData(), buf.getData() + buf.getLength());
}

DataBuffer BufferOf(const Bytes& bytes)
{
    DataBuffer buf;
    buf.write(bytes.data(), static_cast<unsigned>(bytes.size()));
    return buf;
}

struct SFrameCase
{
    const char* szName;
    unsigned nMsgId;
    unsigned nWord0;
    unsigned nWordB;
    unsigned nWordA;
    Bytes body;
    Bytes expected;
};

// Bytes 1 to 39 are all different, so a lost, shifted or swapped byte shows up in the comparison.
Bytes Body39()
{
    Bytes body(39);
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<unsigned char>(i + 1);
    return body;
}

// The length field counts the whole frame: 39 + 24 = 63 (0x3F), 0 + 24 = 24 and 1 + 24 = 25. The
// last case gives every word its own bytes, so swapping two words cannot pass unnoticed.
std::vector<SFrameCase> FrameCases()
{
    const Bytes tail{0xFF, 0xFF, 0xFF, 0xFF};
    return {
        {"link request, 39-byte body", 38, 0x01020304, 0, 0, Body39(),
         Concat({{0, 0, 0, 0x3F, 0, 0, 0, 0x26, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}, Body39(), tail})},
        {"empty body",
         5002,
         7,
         0,
         0,
         {},
         Concat({{0, 0, 0, 24, 0, 0, 0x13, 0x8A, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0}, tail})},
        {"reply words: B before A",
         30001,
         0xA1A2A3A4,
         0xB1B2B3B4,
         0xC1C2C3C4,
         {0x55},
         Concat({{0,    0,    0,    25,   0,    0,    0x75, 0x31, 0xA1, 0xA2, 0xA3,
                  0xA4, 0xB1, 0xB2, 0xB3, 0xB4, 0xC1, 0xC2, 0xC3, 0xC4, 0x55},
                 tail})},
    };
}
} // namespace

TEST(DataPacket, BuildsByteExactFramesAndParsesThemBack)
{
    for (const SFrameCase& c : FrameCases())
    {
        SCOPED_TRACE(c.szName);
        DataPacket packet;
        packet.m_nMsgId = c.nMsgId;
        packet.m_nWord0 = c.nWord0;
        packet.m_nWordB = c.nWordB;
        packet.m_nWordA = c.nWordA;
        packet.m_Body.write(c.body.data(), static_cast<unsigned>(c.body.size()));
        packet.m_Body.readByte(); // a moved body position must not shorten the frame

        // The caller owns the buffer that build() returns.
        std::unique_ptr<DataBuffer> frame(packet.build());
        EXPECT_EQ(Frame(*frame), c.expected);
        // build() must leave the body rewound; the readByte above moved it to 1 in the cases that
        // have a body.
        EXPECT_EQ(packet.m_Body.getPos(), 0u);

        DataPacket parsed;
        ASSERT_TRUE(parsed.parse(*frame));
        EXPECT_EQ(parsed.m_nMsgId, c.nMsgId);
        EXPECT_EQ(parsed.m_nWord0, c.nWord0);
        EXPECT_EQ(parsed.m_nWordB, c.nWordB);
        EXPECT_EQ(parsed.m_nWordA, c.nWordA);
        EXPECT_EQ(Bytes(parsed.m_Body.getData(), parsed.m_Body.getData() + parsed.m_Body.getLength()),
                  c.body);
        // A successful parse removes the frame's bytes from the buffer it was given.
        EXPECT_EQ(frame->getLength(), 0u);
    }
}

TEST(DataPacket, ParseRefusesBadFramesAndTakesOnlyItsOwn)
{
    // Length 25, id 9, words 1, 2 and 3, one body byte 0x42, then the tail.
    const Bytes good{0, 0, 0, 25, 0, 0, 0, 9,    0,    0,    0,    1,   0,
                     0, 0, 2, 0,  0, 0, 3, 0x42, 0xFF, 0xFF, 0xFF, 0xFF};

    Bytes badTail = good;
    badTail.back() = 0xFE;
    Bytes shortLength = good;
    shortLength[3] = 23;
    // A wrong last tail byte, a length below the 24-byte minimum, and too few bytes to hold a
    // length field.
    for (const Bytes& bad : {badTail, shortLength, Bytes{0, 0}})
    {
        DataBuffer buf = BufferOf(bad);
        DataPacket packet;
        packet.m_nMsgId = 77; // a reused packet must not keep its old id
        EXPECT_FALSE(packet.parse(buf));
        EXPECT_EQ(packet.m_nMsgId, 0u);
        EXPECT_EQ(packet.m_Body.getLength(), 0u);
        // A refusal leaves the buffer at its full size, so dropping the bad bytes is up to the
        // caller.
        EXPECT_EQ(buf.getLength(), bad.size());
    }

    // A frame not yet whole: nothing is taken, the position goes back to 0.
    DataBuffer partial = BufferOf(Bytes(good.begin(), good.end() - 1));
    partial.readInt();
    DataPacket waiting;
    // An incomplete frame also returns true, here with 24 of 25 bytes present. A caller must look
    // at the id, still 0, to tell waiting from a parsed packet.
    EXPECT_TRUE(waiting.parse(partial));
    EXPECT_EQ(waiting.m_nMsgId, 0u);
    EXPECT_EQ(partial.getPos(), 0u);
    EXPECT_EQ(partial.getLength(), good.size() - 1);

    // Two frames back to back: parse takes the first and leaves the second.
    const Bytes empty{0, 0, 0, 24, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    DataBuffer two = BufferOf(Concat({good, empty}));
    DataPacket first, second;
    ASSERT_TRUE(first.parse(two));
    EXPECT_EQ(first.m_nMsgId, 9u);
    EXPECT_EQ(first.m_Body.getLength(), 1u);
    EXPECT_EQ(two.getLength(), empty.size());
    ASSERT_TRUE(second.parse(two));
    EXPECT_EQ(second.m_nMsgId, 5u);
    EXPECT_EQ(second.m_Body.getLength(), 0u);
}

TEST(DataBuffer, GrowsAndShrinksByPowersOfTwo)
{
    DataBuffer buf;
    EXPECT_EQ(buf.getCapacity(), 8u);
    const unsigned char nine[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    buf.write(nine, 9);
    EXPECT_EQ(buf.getCapacity(), 16u);

    DataBuffer twenty;
    for (int i = 0; i < 20; ++i)
        twenty.write(static_cast<unsigned char>(i));
    EXPECT_EQ(twenty.getCapacity(), 32u);
    twenty.setPos(12);
    // remove() cuts from the front and moves the position along: 20 - 9 leaves 11 bytes, position
    // 12 becomes 3, and the next byte read is still 12. Eleven bytes fit in 16, so the capacity
    // halves.
    twenty.remove(9);
    EXPECT_EQ(twenty.getCapacity(), 16u);
    EXPECT_EQ(twenty.getLength(), 11u);
    EXPECT_EQ(twenty.getPos(), 3u);
    EXPECT_EQ(twenty.readByte(), 12);

    // Removing more than is there empties the buffer, and the capacity goes back to its starting
    // 8.
    twenty.remove(100);
    EXPECT_EQ(twenty.getLength(), 0u);
    EXPECT_EQ(twenty.getPos(), 0u);
    EXPECT_EQ(twenty.getCapacity(), 8u);
}

TEST(DataBuffer, ReadsStopAtTheBytesLeftAfterThePosition)
{
    DataBuffer buf;
    buf.write(0x01020304);
    buf.write(static_cast<unsigned char>(0xAA));
    buf.write(static_cast<unsigned char>(0xBB));

    EXPECT_EQ(buf.readUInt(), 0x01020304u);
    // Six bytes in all but only two left: no read of four.
    EXPECT_EQ(buf.readInt(), 0);
    EXPECT_EQ(buf.getPos(), 4u);
    unsigned char dst[8] = {0};
    EXPECT_EQ(buf.readBytes(dst, 8), 2u);
    EXPECT_EQ(dst[0], 0xAA);
    EXPECT_EQ(dst[1], 0xBB);
    EXPECT_EQ(buf.readByte(), 0);
    EXPECT_EQ(buf.getPos(), 6u);

    // setPos stops at the last byte, index 5 of 6, although reading can move the position on to 6.
    buf.setPos(100);
    EXPECT_EQ(buf.getPos(), 5u);
    DataBuffer empty;
    empty.setPos(3);
    EXPECT_EQ(empty.getPos(), 0u);
    EXPECT_EQ(empty.readByte(), 0);

    // Appending another buffer takes what is left after its position.
    DataBuffer src;
    src.write(0x11223344);
    src.readByte();
    DataBuffer dstBuf;
    dstBuf.write(src);
    EXPECT_EQ(Frame(dstBuf), (Bytes{0x22, 0x33, 0x44}));
    EXPECT_EQ(src.getRemain(), 0u);
}
