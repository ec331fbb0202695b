/*
 * Checks the byte layout and the limits of _SDynamicNetPackage, which serves as a writer when
 * built without arguments and as a reader when built over a body. Values are little-endian, and
 * texts and int arrays follow a two-byte count of bytes. Writers share the static buffer g_NetPack
 * and a static overflow mark, so a new writer starts the body over. Failures do not throw; they
 * set marks that the tests query: overflowed for writing, short or bad for reading.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Support/DynamicNetPackage.h"

namespace
{
using Bytes = std::vector<unsigned char>;

Bytes Written(const _SDynamicNetPackage& pack)
{
    return Bytes(pack.GetBytes(), pack.GetBytes() + pack.GetLength());
}

// A writer filled with zero bytes up to nLength through counted bytes.
void FillTo(_SDynamicNetPackage& pack, unsigned short nLength)
{
    // The count takes two of the bytes, so nLength - 2 zeros are pushed: for 32,747 that is
    // 32,745. nLength must be at least 2, and callers skip the call for 0. The assertion below
    // leaves only this helper, not the calling test.
    static const std::vector<char> zeros(_SDynamicNetPackage::NET_PACK_SIZE, 0);
    pack.PushDynamic(zeros.data(), static_cast<unsigned short>(nLength - 2));
    ASSERT_EQ(pack.GetLength(), nLength);
}
// Puts nCount in front, low byte first, without comparing it with the size of bytes; 40 becomes
// 40, 0.
Bytes WithCount(unsigned short nCount, const Bytes& bytes)
{
    Bytes out{static_cast<unsigned char>(nCount), static_cast<unsigned char>(nCount >> 8)};
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}
} // namespace

TEST(DynamicNetPackage, WritesLittleEndianValuesAndCountedTexts)
{
    _SDynamicNetPackage pack;
    const char* szText = "abc";
    // The + 1 sends the closing zero as part of the text, so the count is 4 for three letters.
    pack.PushDynamic(szText, static_cast<unsigned short>(std::strlen(szText) + 1));
    EXPECT_EQ(Written(pack), (Bytes{0x04, 0x00, 0x61, 0x62, 0x63, 0x00}));

    pack.Reset();
    const int values[2] = {1, -2};
    pack << -2 << 0x01020304u << 0x0102030405060708ull << static_cast<unsigned char>(9);
    // The size is given in bytes, so two ints go out with a count of 8.
    pack.PushDynamic(values, sizeof(values));
    // The cast selects the overload for characters. A null pointer writes a count of 0 and no
    // bytes, whatever length is passed.
    pack.PushDynamic(static_cast<const char*>(nullptr), 5);
    pack << static_cast<unsigned short>(0x0A0B);
    EXPECT_EQ(Written(pack), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x08, 0x07, 0x06,
                                    0x05, 0x04, 0x03, 0x02, 0x01, 0x09, 0x08, 0x00, 0x01, 0x00, 0x00,
                                    0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x0B, 0x0A}));
    EXPECT_TRUE(pack.IsOk());
    EXPECT_FALSE(_SDynamicNetPackage::IsNetPackOverflowed());
}

TEST(DynamicNetPackage, SkipsWhatDoesNotFitAndMarksTheWriter)
{
    struct SCase
    {
        const char* szName;
        unsigned short nStart;
        int nKind; // 0 int, 1 u64, 2 counted bytes of nCount, 3 u16
        unsigned short nCount;
        unsigned short nExpectedLength;
    };
    // Single values may end at 32,751 at most: an int fits at 32,747 but not at 32,748. Counted
    // bytes may reach 32,752, so 2 + 32,750 still fits and 2 + 32,751 does not, in which case the
    // count is left out too.
    const SCase cases[] = {
        {"int ending at 32,751", 32747, 0, 0, 32751},
        {"int past 32,751", 32748, 0, 0, 32748},
        {"u64 ending at 32,751", 32743, 1, 0, 32751},
        {"u64 past 32,751", 32744, 1, 0, 32744},
        {"u16 after 32,749 bytes", 32749, 3, 0, 32751},
        {"u16 after 32,750 bytes", 32750, 3, 0, 32750},
        {"32,750 counted bytes fill the buffer", 0, 2, 32750, 32752},
        {"32,751 counted bytes: not even the count", 0, 2, 32751, 0},
    };
    static std::vector<char> bytes(_SDynamicNetPackage::NET_PACK_SIZE, 'x');
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        _SDynamicNetPackage pack;
        if (c.nStart)
            FillTo(pack, c.nStart);
        if (c.nKind == 0)
            pack << 7;
        else if (c.nKind == 1)
            pack << 7ull;
        else if (c.nKind == 3)
            pack << static_cast<unsigned short>(7);
        else
            pack.PushDynamic(bytes.data(), c.nCount);
        EXPECT_EQ(pack.GetLength(), c.nExpectedLength);
        // Every value that fits makes the body longer, so an unchanged length can only mean that
        // it was skipped.
        const bool bSkipped = c.nExpectedLength == c.nStart;
        EXPECT_EQ(pack.IsOverflowed(), bSkipped);
        EXPECT_EQ(_SDynamicNetPackage::IsNetPackOverflowed(), bSkipped);
        if (bSkipped)
        {
            // Later values that still fit are written; the mark stays.
            pack << static_cast<unsigned char>(1);
            EXPECT_EQ(pack.GetLength(), c.nStart + 1);
            EXPECT_TRUE(pack.IsOverflowed());
        }
    }
    // A fresh writer starts a new body without the mark.
    _SDynamicNetPackage next;
    // The last case above was a skipped one, so the shared mark was still set until next was
    // constructed.
    EXPECT_FALSE(_SDynamicNetPackage::IsNetPackOverflowed());

    // Half an int in an int array is never written.
    const int values[2] = {1, 2};
    next.PushDynamic(values, 6);
    // 6 bytes are one and a half ints. The whole int is left out as well, together with the count.
    EXPECT_EQ(next.GetLength(), 0);
    EXPECT_TRUE(next.IsOverflowed());

    // A reader is not written to.
    unsigned char body[4] = {1, 2, 3, 4};
    _SDynamicNetPackage reader(body, sizeof(body));
    reader << 5;
    EXPECT_TRUE(reader.IsOverflowed());
    EXPECT_EQ(body[0], 1);
}

// A value that needs more bytes than remain gives 0 and leaves the position alone. The two bytes
// here are too few for an int or a 64-bit value, yet can still be read as 0x1234 afterwards.
TEST(DynamicNetPackage, ShortReadsYieldZeroAndDoNotMove)
{
    unsigned char two[2] = {0x34, 0x12};
    _SDynamicNetPackage pack(two, sizeof(two));
    EXPECT_EQ(pack.Pop<int>(), 0);
    EXPECT_EQ(pack.Pop<unsigned long long>(), 0ull);
    EXPECT_EQ(pack.GetPos(), 0);
    EXPECT_TRUE(pack.IsShort());
    EXPECT_FALSE(pack.IsOk());

    int nTarget = 99;
    pack >> nTarget;
    // Unlike Pop, the stream operator leaves its target untouched when the read is short.
    EXPECT_EQ(nTarget, 99);
    unsigned short nValue = 0;
    pack >> nValue;
    EXPECT_EQ(nValue, 0x1234);
    EXPECT_EQ(pack.GetRemain(), 0);

    unsigned char body[] = {0xFE, 0xFF, 0xFF, 0xFF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x2A};
    _SDynamicNetPackage reader(body, sizeof(body));
    EXPECT_EQ(reader.Pop<int>(), -2);
    EXPECT_EQ(reader.Pop<unsigned long long>(), 0x0102030405060708ull);
    unsigned char byValue = 0;
    reader >> byValue;
    EXPECT_EQ(byValue, 0x2A);
    EXPECT_TRUE(reader.IsOk());
    EXPECT_EQ(reader.Pop<unsigned int>(), 0u);
    EXPECT_TRUE(reader.IsShort());
}

TEST(DynamicNetPackage, TextsAreTakenUpToTheCapacityAndAlwaysEndInZero)
{
    struct SCase
    {
        const char* szName;
        Bytes body;
        unsigned short nCapacity;
        bool bResult;
        bool bBad;
        bool bShort;
        unsigned short nPosAfter;
        const char* szText; // the copy on success
    };
    // A count above the capacity is bad; a count above the remaining bytes is short. A count equal
    // to the capacity passes only if its last byte is zero, since otherwise no room is left to add
    // one. A failed text leaves the position after the count, at 2, but if the count itself is
    // incomplete it stays at 0.
    const SCase cases[] = {
        {"text with its zero", {4, 0, 'a', 'b', 'c', 0}, 8, true, false, false, 6, "abc"},
        {"count equal to the capacity, zero last", {4, 0, 'a', 'b', 'c', 0}, 4, true, false, false, 6, "abc"},
        {"count equal to the capacity, no zero",
         {4, 0, 'a', 'b', 'c', 'd'},
         4,
         false,
         true,
         false,
         2,
         nullptr},
        {"no zero sent, room for one", {3, 0, 'a', 'b', 'c'}, 4, true, false, false, 5, "abc"},
        {"count 40 over capacity 24", WithCount(40, Bytes(40, 'z')), 24, false, true, false, 2, nullptr},
        {"count beyond the body", {9, 0, 'a', 'b'}, 24, false, false, true, 2, nullptr},
        {"one byte: no count", {9}, 24, false, false, true, 0, nullptr},
        {"empty text", {0, 0}, 24, true, false, false, 2, ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        Bytes body = c.body;
        _SDynamicNetPackage pack(body.data(), static_cast<unsigned short>(body.size()));
        char dst[32];
        // The filler shows whether anything was copied. It also exposes a missing closing zero,
        // because the compared text would then run on into '#'.
        std::memset(dst, '#', sizeof(dst));
        EXPECT_EQ(pack.PopDynamic(dst, c.nCapacity), c.bResult);
        EXPECT_EQ(pack.IsBad(), c.bBad);
        EXPECT_EQ(pack.IsShort(), c.bShort);
        EXPECT_EQ(pack.GetPos(), c.nPosAfter);
        if (c.szText)
            EXPECT_STREQ(dst, c.szText);
        else
            EXPECT_EQ(dst[0], '#'); // nothing copied
    }
}

TEST(DynamicNetPackage, IntArraysCountBytesInWholeValues)
{
    unsigned char good[] = {8, 0, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x77};
    _SDynamicNetPackage pack(good, sizeof(good));
    int values[4] = {0, 0, 0, 0};
    ASSERT_TRUE(pack.PopDynamic(values, sizeof(values)));
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], -2);
    EXPECT_EQ(values[2], 0);
    // Two count bytes and eight data bytes put the position at 10; the trailing 0x77 stays unread.
    EXPECT_EQ(pack.GetPos(), 10);

    unsigned char ragged[] = {6, 0, 1, 0, 0, 0, 2, 0};
    _SDynamicNetPackage bad(ragged, sizeof(ragged));
    int out[4] = {0, 0, 0, 0};
    EXPECT_FALSE(bad.PopDynamic(out, sizeof(out)));
    EXPECT_TRUE(bad.IsBad());
    // 6 is not a multiple of 4, so the array is refused as a whole, including its one complete
    // int.
    EXPECT_EQ(out[0], 0);

    unsigned char big[] = {12, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
    _SDynamicNetPackage over(big, sizeof(big));
    int two[2] = {0, 0};
    // 12 bytes do not fit into the 8 of two, and the array is refused, not cut down to two values.
    EXPECT_FALSE(over.PopDynamic(two, sizeof(two)));
    EXPECT_TRUE(over.IsBad());
    EXPECT_EQ(two[0], 0);
}

TEST(DynamicNetPackage, ReadsBackWhatTheWriterWrote)
{
    _SDynamicNetPackage writer;
    const int ids[3] = {7, -8, 9};
    writer << 42 << 0xFFFFFFFFFFull;
    writer.PushDynamic("name", 5);
    writer.PushDynamic(ids, sizeof(ids));

    // The reader works directly on the shared buffer, so no other writer may be started between
    // writing and reading. The body holds no type marks, so the values must be taken in the order
    // and with the types in which they were written.
    _SDynamicNetPackage reader(_SDynamicNetPackage::g_NetPack, writer.GetLength());
    char szName[16] = {0};
    int got[3] = {0, 0, 0};
    EXPECT_EQ(reader.Pop<int>(), 42);
    EXPECT_EQ(reader.Pop<unsigned long long>(), 0xFFFFFFFFFFull);
    EXPECT_TRUE(reader.PopDynamic(szName, sizeof(szName)));
    EXPECT_TRUE(reader.PopDynamic(got, sizeof(got)));
    EXPECT_STREQ(szName, "name");
    EXPECT_EQ(got[1], -8);
    EXPECT_EQ(reader.GetRemain(), 0);
    EXPECT_TRUE(reader.IsOk());
}
