/*
 * Checks MD5 digests against known values, and checks that feeding a text in pieces gives the same
 * digest as hashing it at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "Support/MD5.h"

namespace
{

TEST(MD5, Rfc1321Vectors)
{
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, MD5(c.first).toString()) << '"' << c.first << '"';
}

TEST(MD5, PiecewiseUpdatesMatchOneShotAcrossBlockEdges)
{
    // Lengths around the 56-byte padding edge and the 64-byte block edge.
    for (size_t nLength : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 1000u})
    {
        std::string strText;
        for (size_t i = 0; i < nLength; ++i)
            strText += static_cast<char>('a' + i % 26);
        // Pieces of 7 bytes do not line up with the blocks: for 65 bytes the tenth piece holds
        // bytes 63 and 64, one on each side of the block edge.
        MD5 piecewise;
        for (size_t i = 0; i < nLength; i += 7)
            piecewise.update(strText.substr(i, 7));
        EXPECT_EQ(MD5(strText).toString(), piecewise.toString()) << nLength;
    }
    MD5 million;
    // 1000 is 15 blocks of 64 plus 40 bytes, so successive chunks start at different places within
    // a block.
    const std::string strChunk(1000, 'a');
    for (int i = 0; i < 1000; ++i)
        million.update(strChunk);
    EXPECT_EQ("7707d6ae4e027c70eea2a935c2296f21", million.toString());
}

} // namespace
