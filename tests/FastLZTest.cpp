#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "fastlz.h"

namespace
{

using Bytes = std::vector<unsigned char>;

Bytes ReadVector(const std::string& strName)
{
    std::ifstream in(std::string(TEST_VECTORS_DIR) + "/fastlz/" + strName, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Decodes into a heap buffer of exactly maxout bytes and from a copy of exactly the
// stream's size, so the sanitizer sees any access past either end.
int Decode(const Bytes& stream, int nMaxOut, Bytes& out)
{
    std::unique_ptr<unsigned char[]> pIn(new unsigned char[stream.size() + (stream.empty() ? 1 : 0)]);
    std::copy(stream.begin(), stream.end(), pIn.get());
    std::unique_ptr<unsigned char[]> pOut(new unsigned char[nMaxOut > 0 ? nMaxOut : 1]);
    int n = fastlz_decompress(pIn.get(), (int)stream.size(), pOut.get(), nMaxOut);
    out.assign(pOut.get(), pOut.get() + (n > 0 ? n : 0));
    return n;
}

Bytes Compress(int nLevel, const Bytes& in)
{
    Bytes out(std::max<size_t>(66, in.size() + in.size() / 20 + 1));
    int n = fastlz_compress_level(nLevel, in.data(), (int)in.size(), out.data());
    out.resize(n > 0 ? n : 0);
    return out;
}

const char* const kVectorNames[] = {"table", "short16", "short37", "random", "run", "mixed"};

// Inputs large enough to be matched as two halves: repeats that cross the middle, refer
// from the second half far into the first, and run to the very end.
std::vector<Bytes> LargeInputs()
{
    std::mt19937 rng(5);
    std::vector<Bytes> inputs;
    inputs.push_back(Bytes(300001, 'z'));
    Bytes rows;
    for (unsigned n = 1; rows.size() < 262144; ++n)
    {
        std::string strRow = std::to_string(n) + "\tname_" + std::to_string(n * 7 % 1000) + "\t" +
                             std::to_string(n % 13) + "\r\n";
        rows.insert(rows.end(), strRow.begin(), strRow.end());
    }
    inputs.push_back(rows);
    Bytes noise(140000);
    for (auto& c : noise)
        c = (unsigned char)rng();
    for (size_t nFrom : {0u, 60000u, 69990u})
    {
        // A block of the first half repeated across the middle, then noise up to a last
        // repeat that ends the input.
        Bytes in = noise;
        std::copy(noise.begin() + (long)nFrom, noise.begin() + (long)nFrom + 5000, in.begin() + 68000);
        in.insert(in.end(), noise.begin() + 100, noise.begin() + 1100);
        inputs.push_back(in);
    }
    return inputs;
}

} // namespace

TEST(FastLZTest, ReferenceStreamsDecodeAtBothLevels)
{
    for (const char* pName : kVectorNames)
    {
        Bytes raw = ReadVector(std::string(pName) + ".raw");
        ASSERT_FALSE(raw.empty()) << pName;
        for (int nLevel : {1, 2})
        {
            SCOPED_TRACE(std::string(pName) + " level " + std::to_string(nLevel));
            Bytes stream = ReadVector(std::string(pName) + ".l" + std::to_string(nLevel) + ".fastlz");
            ASSERT_FALSE(stream.empty());
            EXPECT_EQ(nLevel, (stream[0] >> 5) + 1);
            Bytes out;
            // Exactly enough room succeeds; one byte less is refused, not overrun.
            ASSERT_EQ((int)raw.size(), Decode(stream, (int)raw.size(), out));
            EXPECT_TRUE(out == raw);
            EXPECT_EQ(0, Decode(stream, (int)raw.size() - 1, out));
        }
    }
}

TEST(FastLZTest, OwnStreamsRoundTripWithinTheOutputBound)
{
    std::mt19937 rng(7);
    std::vector<Bytes> inputs;
    for (const char* pName : kVectorNames)
        inputs.push_back(ReadVector(std::string(pName) + ".raw"));
    for (int n : {1, 2, 3, 4, 15, 16, 17, 33, 65, 300})
    {
        Bytes b(n);
        for (auto& c : b)
            c = (unsigned char)('a' + rng() % 3);
        inputs.push_back(b);
    }
    // Repeats further back than the level-1 window and past the level-2 near window.
    {
        Bytes block(2000);
        for (auto& c : block)
            c = (unsigned char)rng();
        Bytes far;
        for (size_t gap : {8190u, 8191u, 8192u, 8193u, 20000u, 73726u})
        {
            far.insert(far.end(), block.begin(), block.end());
            for (size_t i = 0; i < gap - block.size(); ++i)
                far.push_back((unsigned char)rng());
        }
        far.insert(far.end(), block.begin(), block.end());
        inputs.push_back(far);
    }
    inputs.push_back(Bytes(70000, 'z'));
    for (const Bytes& large : LargeInputs())
        inputs.push_back(large);

    for (const Bytes& in : inputs)
    {
        for (int nLevel : {1, 2})
        {
            SCOPED_TRACE("size " + std::to_string(in.size()) + " level " + std::to_string(nLevel));
            Bytes stream = Compress(nLevel, in);
            ASSERT_FALSE(stream.empty());
            EXPECT_EQ(nLevel, (stream[0] >> 5) + 1);
            EXPECT_LE(stream.size(), std::max<size_t>(66, in.size() + in.size() / 20));
            Bytes out;
            ASSERT_EQ((int)in.size(), Decode(stream, (int)in.size(), out));
            EXPECT_TRUE(out == in);
        }
    }
    // The default entry point picks the level by size.
    Bytes small(1000, 'q'), large(65536, 'q');
    Bytes out(66 + large.size() * 2);
    ASSERT_GT(fastlz_compress(small.data(), (int)small.size(), out.data()), 0);
    EXPECT_EQ(0, out[0] >> 5);
    ASSERT_GT(fastlz_compress(large.data(), (int)large.size(), out.data()), 0);
    EXPECT_EQ(1, out[0] >> 5);
}

TEST(FastLZTest, BadArgumentsReturnZero)
{
    unsigned char in[4] = {0, 'a', 0, 0}, out[8];
    EXPECT_EQ(0, fastlz_compress_level(3, in, 4, out));
    EXPECT_EQ(0, fastlz_compress_level(1, in, 0, out));
    EXPECT_EQ(0, fastlz_compress(in, -1, out));
    EXPECT_EQ(0, fastlz_decompress(in, 0, out, 8));
    EXPECT_EQ(0, fastlz_decompress(in, 2, out, 0));
    EXPECT_EQ(0, fastlz_decompress(nullptr, 2, out, 8));
}

TEST(FastLZTest, MalformedStreamsAreRefused)
{
    struct Case
    {
        const char* pWhat;
        Bytes stream;
    };
    Bytes longChain{0x20, 'a', 0xe0};
    longChain.insert(longChain.end(), 5000, 0xff);
    longChain.insert(longChain.end(), {0x00, 0x00});
    const Case cases[] = {
        {"level 3 in the first byte", {0x40, 'a'}},
        {"literal run longer than the stream", {0x04, 'a', 'b'}},
        {"match before the start of the output", {0x00, 'a', 0x20, 0x01}},
        {"level-1 length byte missing", {0x00, 'a', 0xe0}},
        {"distance byte missing", {0x00, 'a', 0x20}},
        {"level-2 length chain cut", {0x20, 'a', 0xe0, 0xff, 0xff}},
        {"level-2 far distance cut", {0x20, 'a', 0x3f, 0xff, 0x00}},
        {"level-2 far distance before the start", {0x20, 'a', 0x3f, 0xff, 0x00, 0x00}},
        {"match longer than the output room", {0x00, 'a', 0xe0, 0xff, 0x00}},
        {"level-2 length chain past the output room", longChain},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        Bytes out;
        EXPECT_EQ(0, Decode(c.stream, 64, out));
    }
}

// Cutting or flipping bytes of a real stream must never touch memory outside the
// buffers; a cut at an instruction boundary may legitimately decode to a prefix.
TEST(FastLZTest, TruncatedAndFlippedStreamsStayInBounds)
{
    for (const char* pName : {"table", "mixed", "short37"})
    {
        Bytes raw = ReadVector(std::string(pName) + ".raw");
        for (int nLevel : {1, 2})
        {
            SCOPED_TRACE(std::string(pName) + " level " + std::to_string(nLevel));
            Bytes stream = ReadVector(std::string(pName) + ".l" + std::to_string(nLevel) + ".fastlz");
            size_t nStep = std::max<size_t>(1, stream.size() / 300);
            for (size_t cut = 0; cut < stream.size(); cut += nStep)
            {
                Bytes prefix(stream.begin(), stream.begin() + cut), out;
                int n = Decode(prefix, (int)raw.size(), out);
                ASSERT_LT(n, (int)raw.size());
                EXPECT_TRUE(std::equal(out.begin(), out.end(), raw.begin())) << "cut " << cut;
            }
            std::mt19937 rng(11);
            for (int i = 0; i < 300; ++i)
            {
                Bytes bad = stream, out;
                for (int k = 0; k < 3; ++k)
                    bad[rng() % bad.size()] ^= (unsigned char)(1 + rng() % 255);
                int n = Decode(bad, (int)raw.size(), out);
                ASSERT_GE(n, 0);
                ASSERT_LE(n, (int)raw.size());
            }
        }
    }
}

namespace
{

// Walks the instructions of a well-formed block and tells whether the last one is a
// literal run; false for a block the walk cannot follow.
bool EndsWithLiteralRun(const Bytes& stream)
{
    if (stream.empty())
        return false;
    const int nLevel = (stream[0] >> 5) + 1;
    size_t nPos = 0;
    bool bLiteral = false;
    unsigned nCtrl = stream[nPos++] & 31;
    for (;;)
    {
        if (nCtrl < 32)
        {
            nPos += nCtrl + 1;
            bLiteral = true;
        }
        else
        {
            if ((nCtrl >> 5) == 7)
            {
                if (nLevel == 1)
                    ++nPos;
                else
                    while (nPos < stream.size() && stream[nPos++] == 255)
                        ;
            }
            if (nPos >= stream.size())
                return false;
            const unsigned nCode = stream[nPos++];
            if (nLevel == 2 && nCode == 255 && (nCtrl & 31) == 31)
                nPos += 2;
            bLiteral = false;
        }
        if (nPos > stream.size())
            return false;
        if (nPos == stream.size())
            return bLiteral;
        nCtrl = stream[nPos++];
    }
}

} // namespace

// A reader built on the reference decoder refuses a block that ends with a far match, so
// every block must end with a literal run, also when the input ends inside a repeat.
TEST(FastLZTest, EveryBlockEndsWithALiteralRun)
{
    std::mt19937 rng(11);
    std::vector<Bytes> inputs;
    for (const char* pName : kVectorNames)
        inputs.push_back(ReadVector(std::string(pName) + ".raw"));
    Bytes noise(80000);
    for (auto& c : noise)
        c = (unsigned char)rng();
    for (size_t nGap : {100u, 8191u, 8192u, 9000u, 70000u})
    {
        for (size_t nRepeat : {3u, 4u, 5u, 8u, 9u, 264u, 265u, 1000u})
        {
            // Noise, then a repeat of its first bytes from nGap back that runs to the end.
            Bytes in(noise.begin(), noise.begin() + (long)nGap);
            in.insert(in.end(), noise.begin(), noise.begin() + (long)nRepeat);
            inputs.push_back(in);
        }
    }
    for (size_t n : {4u, 5u, 6u, 7u, 8u, 40u, 300u, 70000u})
        inputs.push_back(Bytes(n, 'r'));
    for (const Bytes& large : LargeInputs())
        inputs.push_back(large);

    for (const Bytes& in : inputs)
    {
        for (int nLevel : {1, 2})
        {
            SCOPED_TRACE("size " + std::to_string(in.size()) + " level " + std::to_string(nLevel));
            Bytes stream = Compress(nLevel, in);
            ASSERT_FALSE(stream.empty());
            EXPECT_TRUE(EndsWithLiteralRun(stream));
            Bytes out;
            ASSERT_EQ((int)in.size(), Decode(stream, (int)in.size(), out));
            EXPECT_TRUE(out == in);
        }
    }
}
