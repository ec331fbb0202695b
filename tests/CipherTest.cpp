/*
 * Tests the Rijndael cipher first on its own and then inside the marked-file format. Writing pads
 * the content, enciphers it in CBC mode, adds an equally long run of zeros, compresses the result
 * and puts a mark with the payload length in front; reading undoes these steps in reverse. A
 * cipher object keeps its chain between CBC and CFB calls, so encryption and decryption use
 * separate objects that both start from the IV. The last tests run the decoding through the
 * engine's file access and compare the two decryption paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Support/AES.h"
#include "Support/Rijndael.h"
#include "engine/FileUtils.h"
#include "fastlz.h"
#include "support/TempDir.h"

namespace
{

using Bytes = std::vector<unsigned char>;

// Key and IV the shared marked vectors were written with.
const char kVectorKey[] = "3A7E91C04B6D28F5E13C97A0D46B82E5F09A1C3D7E64B820";
const char kVectorIv[] = "9384756192837465";

// A missing file yields an empty vector, not an error, so the tests check size or content after
// reading.
Bytes ReadFile(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes FromHex(const std::string& strHex)
{
    Bytes out;
    // On a space the index steps back by one, so the loop's step of two lands on the next
    // character: in "aa bb" it goes from 2 to 1 and then to 3. A single digit at the end is
    // ignored.
    for (size_t i = 0; i + 1 < strHex.size(); i += 2)
    {
        if (strHex[i] == ' ')
        {
            --i;
            continue;
        }
        out.push_back((unsigned char)std::stoi(strHex.substr(i, 2), nullptr, 16));
    }
    return out;
}

// Only a view of the vector's bytes: it is valid as long as the vector lives and is not resized.
const char* C(const Bytes& b)
{
    return (const char*)b.data();
}

AES VectorAES()
{
    AES aes;
    // EXPECT is used because the ASSERT macros work only in functions that return void.
    EXPECT_TRUE(aes.SetKeyIv(kVectorKey, kVectorIv));
    return aes;
}

// A marked file around an arbitrary payload.
Bytes Mark(const Bytes& payload)
{
    // The frame does not depend on the key, so an object with default settings can mark payloads
    // that VectorAES later reads. AppendMark returns an array that the caller must free and puts
    // its full length in n.
    AES aes;
    long n = 0;
    std::unique_ptr<char[]> p(aes.AppendMark(C(payload), (long)payload.size(), n));
    return Bytes(p.get(), p.get() + n);
}

} // namespace

TEST(CipherTest, KnownAnswersInEcbAcrossKeySizes)
{
    struct Case
    {
        const char* pKey;
        const char* pCipher;
        int nRounds;
    };
    // The round count is the key length in 4-byte words plus 6: 16 bytes give 4 + 6 = 10, 24 give
    // 12 and 32 give 14.
    const Case cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a", 10},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191", 12},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "8ea2b7ca516745bfeafc49904b496089", 14},
    };
    const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
    // MakeKey takes an IV in every case, but ECB makes no use of it.
    const char iv[16] = {0};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pKey);
        Bytes key = FromHex(c.pKey), expect = FromHex(c.pCipher);
        CRijndael r;
        r.MakeKey(C(key), iv, (int)key.size(), 16);
        ASSERT_TRUE(r.IsInitialized());
        EXPECT_EQ(c.nRounds, r.GetRounds());
        Bytes out(32), back(32);
        // The same block twice in one call: if any chaining slipped into ECB, the second half of
        // the output would differ from the first.
        Bytes two(plain);
        two.insert(two.end(), plain.begin(), plain.end());
        r.Encrypt(C(two), (char*)out.data(), 32, CRijndael::ECB);
        EXPECT_TRUE(Bytes(out.begin(), out.begin() + 16) == expect);
        EXPECT_TRUE(Bytes(out.begin() + 16, out.end()) == expect); // ECB: each block alone
        r.Decrypt(C(out), (char*)back.data(), 32, CRijndael::ECB);
        EXPECT_TRUE(back == two);
        r.DecryptBlock(C(expect), (char*)back.data());
        // Only the first half is compared, because DecryptBlock writes one block and the rest
        // still holds the earlier result.
        EXPECT_TRUE(Bytes(back.begin(), back.begin() + 16) == plain);
    }
}

TEST(CipherTest, CbcKnownAnswerCarriesTheChainAcrossCalls)
{
    const Bytes key = FromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
    const Bytes cipher = FromHex("4f021db243bc633d7178183a9fa071e8 b4d9ada9ad7dedf4e5e738763f69145a"
                                 "571b242012fb7ae07fa9baac3df102e0 08b0e27988598881d920a9e64f5615cd");
    // Four blocks; this also shows that the spaces in the hex text were skipped.
    ASSERT_EQ(64u, plain.size());

    CRijndael enc;
    enc.MakeKey(C(key), C(iv), 24, 16);
    Bytes out(64);
    enc.Encrypt(C(plain), (char*)out.data(), 16, CRijndael::CBC);
    // This call has to continue from the last ciphertext block of the call before. Starting again
    // from the IV would spoil block 2 and, through the chain, the blocks after it.
    enc.Encrypt(C(plain) + 16, (char*)out.data() + 16, 48, CRijndael::CBC);
    EXPECT_TRUE(out == cipher);

    // A new object, because the chain in enc has already moved on from the IV.
    CRijndael dec;
    dec.MakeKey(C(key), C(iv), 24, 16);
    Bytes back(cipher); // in place
    // Input and output are the same buffer. Each ciphertext block is the chain for the next one,
    // so it must be saved before the plaintext overwrites it.
    dec.Decrypt(C(back), (char*)back.data(), 32, CRijndael::CBC);
    dec.Decrypt(C(back) + 32, (char*)back.data() + 32, 32, CRijndael::CBC);
    EXPECT_TRUE(back == plain);
}

TEST(CipherTest, CfbFollowsItsChainRule)
{
    const Bytes key = FromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    Bytes plain(48);
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = (unsigned char)(i * 7);

    // One object only enciphers single chain blocks, the other runs the mode under test; the
    // expected stream is thus built without the CFB code.
    CRijndael ecb, cfb;
    ecb.MakeKey(C(key), C(iv), 24, 16);
    cfb.MakeKey(C(key), C(iv), 24, 16);
    Bytes out(48);
    cfb.Encrypt(C(plain), (char*)out.data(), 48, CRijndael::CFB);
    // out_i = E(chain) ^ plain_i with chain = IV, then the previous ciphertext block.
    Bytes chain(iv), stream(16);
    for (size_t b = 0; b < 3; ++b)
    {
        ecb.EncryptBlock(C(chain), (char*)stream.data());
        for (size_t i = 0; i < 16; ++i)
            EXPECT_EQ(stream[i] ^ plain[16 * b + i], out[16 * b + i]);
        // The next chain block is the ciphertext just produced, not the plaintext and not the key
        // stream.
        chain.assign(out.begin() + 16 * b, out.begin() + 16 * (b + 1));
    }
    CRijndael back;
    back.MakeKey(C(key), C(iv), 24, 16);
    back.Decrypt(C(out), (char*)out.data(), 48, CRijndael::CFB);
    EXPECT_TRUE(out == plain);
}

TEST(CipherTest, WideBlocksRoundTripInEveryMode)
{
    struct Case
    {
        int nKey, nBlock, nRounds;
    };
    // Rounds follow the larger of key and block: a 16-byte key with a 32-byte block gives 32 / 4 +
    // 6 = 14, the same as a 32-byte key with a 16-byte block.
    const Case cases[] = {{16, 24, 12}, {24, 24, 12}, {32, 24, 14}, {16, 32, 14}, {24, 32, 14},
                          {32, 32, 14}, {32, 16, 14}, {16, 16, 10}, {24, 16, 12}};
    // The chain is one block long, so the widest block needs all 32 bytes of it.
    char key[32], chain[32];
    for (int i = 0; i < 32; ++i)
    {
        key[i] = (char)(i * 13 + 1);
        chain[i] = (char)(200 - i);
    }
    for (const Case& c : cases)
    {
        for (int mode : {CRijndael::ECB, CRijndael::CBC, CRijndael::CFB})
        {
            SCOPED_TRACE(std::to_string(c.nKey) + "/" + std::to_string(c.nBlock) + " mode " +
                         std::to_string(mode));
            CRijndael enc, dec;
            enc.MakeKey(key, chain, c.nKey, c.nBlock);
            dec.MakeKey(key, chain, c.nKey, c.nBlock);
            EXPECT_EQ(c.nRounds, enc.GetRounds());
            const unsigned n = 3u * (unsigned)c.nBlock;
            std::vector<char> plain(n), out(n), back(n);
            for (unsigned i = 0; i < n; ++i)
                plain[i] = (char)(i % (unsigned)c.nBlock); // equal blocks: only ECB repeats them
            enc.Encrypt(plain.data(), out.data(), n, mode);
            EXPECT_NE(plain, out);
            // Compares the first and third blocks, whose plaintext is equal. Chaining must make
            // them differ, while ECB must keep them the same.
            bool bSame = std::memcmp(out.data(), out.data() + c.nBlock * 2, c.nBlock) == 0;
            EXPECT_EQ(mode == CRijndael::ECB, bSame);
            dec.Decrypt(out.data(), back.data(), n, mode);
            EXPECT_EQ(plain, back);
        }
    }
}

TEST(CipherTest, InvalidSizesLeaveBuffersUntouched)
{
    char key[32] = {1, 2, 3}, chain[32] = {0};
    // Different fill characters, so that even a single written byte shows up in the output.
    std::vector<char> in(64, 'x'), out(64, '?');
    const std::vector<char> untouched(out);

    CRijndael bad;
    bad.MakeKey(key, chain, 20, 16); // 20-byte key: never initialised
    EXPECT_FALSE(bad.IsInitialized());
    bad.Encrypt(in.data(), out.data(), 32, CRijndael::CBC);
    bad.Decrypt(in.data(), out.data(), 32, CRijndael::CBC);
    bad.EncryptBlock(in.data(), out.data());
    bad.Xor(out.data(), in.data());
    EXPECT_EQ(untouched, out);
    // Here the key length is fine and the 20-byte block is what gets refused.
    bad.MakeKey(key, chain, 24, 20);
    EXPECT_FALSE(bad.IsInitialized());

    CRijndael good;
    good.MakeKey(key, chain, 24, 16);
    good.Encrypt(in.data(), out.data(), 0, CRijndael::ECB);
    good.Encrypt(in.data(), out.data(), 17, CRijndael::ECB);
    // 40 bytes are two and a half blocks. The whole call is refused; the two complete blocks are
    // not processed either.
    good.Decrypt(in.data(), out.data(), 40, CRijndael::CBC);
    good.Encrypt(in.data(), out.data(), 32, 3); // no such mode
    EXPECT_EQ(untouched, out);
}

TEST(CipherTest, HexConversions)
{
    // Two digits and the terminator.
    char hex[3];
    CRijndael::Char2Hex(0xAB, hex);
    EXPECT_STREQ("AB", hex);
    AES::Char2Hex(0x05, hex);
    EXPECT_STREQ("05", hex);

    struct Case
    {
        const char* pIn;
        unsigned char b;
    };
    // Upper case only; reading stops at the first other character.
    const Case cases[] = {{"7F", 0x7F}, {"00", 0}, {"7f", 0x07}, {"G1", 0}, {"A", 0x0A}, {"", 0}};
    for (const Case& c : cases)
    {
        // The start value occurs in none of the expected results, so a zero proves that the
        // function wrote it. "7f" gives 0x07 because reading stops at the lower-case letter, and a
        // lone digit is not shifted up.
        unsigned char b = 0xEE;
        CRijndael::Hex2Char(c.pIn, b);
        EXPECT_EQ(c.b, b) << c.pIn;
    }

    const unsigned char bytes[] = {0x00, 0x1F, 0xA0, 0xFF};
    char str[16] = "garbage";
    AES::CharStr2HexStr(bytes, str, 4);
    EXPECT_STREQ("001FA0FF", str);
    // Length zero must still write the terminator, or the text from the call above would remain.
    CRijndael::CharStr2HexStr(bytes, str, 0);
    EXPECT_STREQ("", str);

    unsigned char back[6];
    std::memset(back, 0xEE, sizeof(back));
    AES::HexStr2CharStr("001FA0FF", back, 4);
    EXPECT_EQ(0, std::memcmp(bytes, back, 4));
    // A text shorter than asked: the rest becomes zero, nothing past the terminator is read.
    const char* pShort = "1F2";
    // A heap copy of exactly four bytes, terminator included, so a memory checker notices any read
    // beyond it.
    std::unique_ptr<char[]> pExact(new char[4]);
    std::memcpy(pExact.get(), pShort, 4);
    CRijndael::HexStr2CharStr(pExact.get(), back, 6);
    // "1F2" gives 0x1F, then 0x02 from the single digit, then zeros for the four bytes that have
    // no text.
    const unsigned char expect[6] = {0x1F, 0x02, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(expect, back, 6));
}

TEST(CipherTest, StringFormAndBlockPadding)
{
    // Starts non-empty to show that refused input clears the result and does not leave the old
    // value behind.
    std::string out = "x", text;
    CRijndael::EncryptString(text, out);
    EXPECT_EQ("", out);
    // 144 characters are too many. The longest accepted text, 143, is padded to 144 bytes, which
    // makes the 288 hex digits expected further down.
    text.assign(144, 'a');
    CRijndael::EncryptString(text, out);
    EXPECT_EQ("", out);

    // Sixteen characters are enciphered without padding, seventeen take two blocks.
    text = "0123456789abcdef";
    CRijndael::EncryptString(text, out);
    ASSERT_EQ(32u, out.size());
    CRijndael r;
    // Loads the same key and IV that EncryptString uses, so enciphering the block by hand must
    // give the same digits.
    CRijndael::InitKeyIv(r);
    char block[16];
    r.Encrypt(text.data(), block, 16, CRijndael::CBC);
    char hex[33];
    CRijndael::CharStr2HexStr((const unsigned char*)block, hex, 16);
    EXPECT_EQ(std::string(hex), out);
    text += "g";
    CRijndael::EncryptString(text, out);
    EXPECT_EQ(64u, out.size());
    text.assign(143, 'b');
    CRijndael::EncryptString(text, out);
    EXPECT_EQ(288u, out.size());

    char buf[40];
    CRijndael::PaddingData2Block("abc", buf);
    // Three characters need 13 bytes of value 13 to fill the block; the comparison covers 17 bytes
    // to include the terminator.
    EXPECT_EQ(0, std::memcmp("abc\x0d\x0d\x0d\x0d\x0d\x0d\x0d\x0d\x0d\x0d\x0d\x0d\x0d", buf, 17));
    // Unlike EncryptString, this function gives a full block another 16 bytes of value 16, so the
    // terminator ends up at index 32.
    CRijndael::PaddingData2Block("0123456789abcdef", buf);
    for (int i = 16; i < 32; ++i)
        EXPECT_EQ(16, buf[i]);
    EXPECT_EQ(0, buf[32]);
}

TEST(CipherTest, EveryMarkedVectorDecodes)
{
    const std::filesystem::path dir = std::filesystem::path(TEST_VECTORS_DIR) / "marked";
    // One constant object serves for every file, so a decode must not leave a moved chain behind
    // for the next one.
    const AES aes = VectorAES();
    int nFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
    {
        const std::string strName = entry.path().stem().string();
        SCOPED_TRACE(strName);
        Bytes file = ReadFile(entry.path().string());
        Bytes raw = ReadFile(std::string(TEST_VECTORS_DIR) + "/fastlz/" + strName + ".raw");
        ASSERT_FALSE(raw.empty());
        EXPECT_TRUE(aes.IsMarkFile(C(file), (long)file.size()));
        ASSERT_TRUE(aes.DecodeData(file));
        // The reader cannot tell content from padding here and cuts the two bytes off, leaving 30
        // of 32.
        if (strName == "padlike32")
            raw.resize(30); // its last two bytes look like padding
        EXPECT_EQ(raw.size(), file.size());
        EXPECT_TRUE(raw == file);
        ++nFiles;
    }
    // Without the count, an empty directory would pass the test.
    EXPECT_EQ(7, nFiles);
}

TEST(CipherTest, MarkIsRecognisedOnlyWithTheExactLength)
{
    AES aes;
    Bytes file = Mark({'z'});
    // The mark and its length take 25 bytes, plus one byte of payload. The length sits in bytes 21
    // to 24, lowest byte first.
    ASSERT_EQ(26u, file.size());
    EXPECT_TRUE(aes.IsMarkFile(C(file), 26));
    file[21] = 2; // N = 2 for a one-byte payload
    EXPECT_FALSE(aes.IsMarkFile(C(file), 26));
    file[21] = 1;
    // The length is correct again at this point, so the flipped bit in the mark is the only reason
    // for the refusal.
    file[3] ^= 1;
    EXPECT_FALSE(aes.IsMarkFile(C(file), 26));
    // Mark and length are consistent, but an empty payload does not count as a marked file.
    EXPECT_FALSE(aes.IsMarkFile(C(Mark({})), 25));
    EXPECT_FALSE(aes.IsMarkFile(nullptr, 0));

    long n = 7;
    EXPECT_EQ(nullptr, aes.SubtractMark(C(file), 25, n));
    EXPECT_EQ(0, n);
}

TEST(CipherTest, ReaderPaddingRule)
{
    const AES aes = VectorAES();
    // MakeKey wants the 24 raw bytes, whereas SetKeyIv takes the hex text; the IV is used as plain
    // characters by both.
    const Bytes key = FromHex(kVectorKey);
    struct Case
    {
        const char* pWhat;
        Bytes tail; // last bytes of a 32-byte content
        long nExpect;
    };
    // The last byte v counts as padding only if it lies between 1 and 16 and the last v bytes all
    // equal v. So {2, 2} removes two bytes, {1, 3, 3} removes none because the third byte from the
    // end is 1, and 20 or 32 is too large.
    const Case cases[] = {
        {"two twos", {2, 2}, 30},
        {"one one", {9, 1}, 31},
        {"sixteen sixteens", Bytes(16, 16), 16},
        {"value equal to the length", Bytes(32, 32), 32},
        {"run longer than a block", Bytes(20, 20), 32},
        {"negative byte", {0x80}, 32},
        {"three threes broken", {1, 3, 3}, 32},
        {"zero", {0}, 32},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        Bytes content(32, 'c');
        std::copy(c.tail.begin(), c.tail.end(), content.end() - c.tail.size());
        // Twice the content size, because the reader deciphers only the first half of what it is
        // given; the second half stays zero as in files from the writer.
        Bytes payload(64, 0);
        CRijndael r;
        r.MakeKey(C(key), kVectorIv, 24, 16);
        r.Encrypt(C(content), (char*)payload.data(), 32, CRijndael::CBC);
        long n = -1;
        std::unique_ptr<char[]> p(aes.Decrypt(C(payload), 64, n));
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(c.nExpect, n);
        // Removing the padding only shortens the reported length. The 32 deciphered bytes remain
        // in the buffer, followed by a zero.
        EXPECT_EQ(0, std::memcmp(p.get(), content.data(), 32));
        EXPECT_EQ(0, p[32]);
    }
    // Below 32 bytes nothing is deciphered; an odd length deciphers only its first half.
    long n = -1;
    std::unique_ptr<char[]> p(aes.Decrypt("short", 5, n));
    EXPECT_EQ(0, n);
    Bytes odd(63, 0);
    p.reset(aes.Decrypt(C(odd), 63, n));
    // Half of 63 is 31, which holds one whole block of 16.
    EXPECT_EQ(16, n);
}

TEST(CipherTest, WriterAlwaysPadsAndRoundTrips)
{
    const AES aes = VectorAES();
    Bytes padlike = ReadFile(std::string(TEST_VECTORS_DIR) + "/fastlz/padlike32.raw");
    ASSERT_EQ(32u, padlike.size());
    // Contents whose own end looks like padding. They come back complete only because the writer
    // adds padding even when the length is already a multiple of 16.
    std::vector<Bytes> contents = {padlike, Bytes(16, 16), Bytes(32, 1)};
    for (size_t n : {1u, 15u, 16u, 17u, 31u, 33u, 4096u, 70000u})
    {
        Bytes b(n);
        for (size_t i = 0; i < n; ++i)
            b[i] = (unsigned char)((i * 31) ^ (i >> 7));
        contents.push_back(b);
    }
    for (const Bytes& content : contents)
    {
        SCOPED_TRACE("size " + std::to_string(content.size()));
        long n = 0;
        std::unique_ptr<char[]> p(aes.Encrypt(C(content), (long)content.size(), n));
        // 15 bytes take one block, while 16 and 17 take two. For 16 bytes that means 32 bytes of
        // ciphertext followed by 32 zeros, 64 in total.
        const long nBlocks = (long)content.size() / 16 + 1;
        ASSERT_EQ(32 * nBlocks, n);
        EXPECT_TRUE(std::all_of(p.get() + 16 * nBlocks, p.get() + n, [](char c) { return c == 0; }));

        // Encoding and decoding replace the vector's content, so they work on a copy and the
        // original stays available for the comparison.
        Bytes data(content);
        ASSERT_TRUE(aes.EncodeData(data));
        EXPECT_TRUE(aes.IsMarkFile(C(data), (long)data.size()));
        ASSERT_TRUE(aes.DecodeData(data));
        EXPECT_TRUE(data == content);
    }
    Bytes empty;
    EXPECT_FALSE(aes.EncodeData(empty));
}

TEST(CipherTest, BuiltInSettingsDecodeWhatTheyWrote)
{
    AES builtIn;
    Bytes content = {'h', 'e', 'l', 'l', 'o'};
    Bytes data(content);
    ASSERT_TRUE(builtIn.EncodeData(data));
    // Kept for the attempt with another key, since the next call turns data back into plain
    // content.
    Bytes marked(data);
    EXPECT_TRUE(AES::DecodeResource(data));
    EXPECT_TRUE(data == content);

    // Unmarked data passes through unchanged.
    Bytes plain = {'a', 'b'};
    EXPECT_TRUE(AES::DecodeResource(plain));
    EXPECT_TRUE((plain == Bytes{'a', 'b'}));

    // Another key gives content of the same length, not the original.
    AES other;
    ASSERT_TRUE(other.SetKeyIv("00112233445566778899AABBCCDDEEFF0011223344556677", "aaaaaaaaaaaaaaaa"));
    // Decoding with the wrong key may fail or may succeed; if it succeeds, the result must not be
    // the original.
    if (other.DecodeData(marked))
    {
        EXPECT_FALSE(marked == content);
    }

    // A key is 48 hex digits and an IV 16 characters. Each of these three calls breaks one
    // condition: key too short, a character that is not a hex digit, IV too short.
    EXPECT_FALSE(other.SetKeyIv("0011", "aaaaaaaaaaaaaaaa"));
    EXPECT_FALSE(other.SetKeyIv("G0112233445566778899AABBCCDDEEFF0011223344556677", "aaaaaaaaaaaaaaaa"));
    EXPECT_FALSE(other.SetKeyIv("00112233445566778899AABBCCDDEEFF0011223344556677", "short"));
    // Lower-case digits are accepted here, unlike in Hex2Char. Decoding a shared vector then shows
    // that they give the same key as the upper-case text.
    EXPECT_TRUE(other.SetKeyIv("3a7e91c04b6d28f5e13c97a0d46b82e5f09a1c3d7e64b820", kVectorIv));
    Bytes vec = ReadFile(std::string(TEST_VECTORS_DIR) + "/marked/short37.marked");
    EXPECT_TRUE(other.DecodeData(vec));
    EXPECT_EQ(37u, vec.size());
}

TEST(CipherTest, HostileMarkedFilesFailWithoutOverruns)
{
    const AES aes = VectorAES();
    const Bytes good = ReadFile(std::string(TEST_VECTORS_DIR) + "/marked/table.marked");
    ASSERT_GT(good.size(), 100u);

    // Payloads that are well framed but decompress badly.
    Bytes tiny(21); // a valid stream of 21 literals: shorter than one cipher pair
    // A control byte below 32 announces that many literals plus one, so 19 stands for 20 bytes.
    // The stream itself is sound, but its output is below the 32 bytes needed for deciphering.
    tiny[0] = 19;
    tiny.resize(21);
    Bytes bomb = {0x20, 'a', 0xe0}; // a level-2 match far larger than 10x its stream
    // Each 0xff adds 255 to the match length, so 40 of them ask for more than 10200 bytes. The
    // stream is 45 bytes long and gets room for only 450.
    bomb.insert(bomb.end(), 40, 0xff);
    bomb.insert(bomb.end(), {0x00, 0x00});

    struct Case
    {
        const char* pWhat;
        Bytes file;
        bool bMarked; // false: IsMarkFile refuses it, and the file access reads it as missing
    };
    Bytes cut(good.begin(), good.end() - 1);
    Bytes longer(good);
    longer.push_back(0);
    Bytes lying(good);
    lying[21] ^= 0x01;
    Bytes bigN(good);
    // This is the highest byte of the length, so the file now claims more than two billion bytes.
    bigN[24] = 0x7f;
    // The first five have a length that does not fit the file. The other five are framed
    // correctly, so decompression or deciphering has to refuse them: {0x00, 'a', 0x20, 0x05}, for
    // instance, writes one byte and then asks for a copy from six bytes back.
    const Case cases[] = {
        {"truncated by one byte", cut, false},
        {"one byte appended", longer, false},
        {"length off by one", lying, false},
        {"length far beyond the file", bigN, false},
        {"header only", Bytes(good.begin(), good.begin() + 25), false},
        {"one-byte payload", Mark({0x00}), true},
        {"payload below 32 bytes", Mark(tiny), true},
        {"stream overflowing the 10x space", Mark(bomb), true},
        {"match before the start", Mark({0x00, 'a', 0x20, 0x05}), true},
        {"level 3 payload", Mark({0x60, 1, 2, 3}), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pWhat);
        Bytes data(c.file.begin(), c.file.end()); // exact size for the sanitizer
        EXPECT_EQ(c.bMarked, aes.IsMarkFile(C(data), (long)data.size()));
        // Marked or only starting with the mark, a damaged file never reaches a reader raw.
        EXPECT_FALSE(aes.DecodeData(data));
        // The buffer is emptied on failure, so a caller that ignores the result finds no damaged
        // bytes in it.
        EXPECT_TRUE(data.empty());
    }
    // The 10x space is what Decompress allots: exactly ten times fits, more does not.
    long n = 0;
    // The match length is 6 + 0x29 + 3 = 50, which with the literal makes 51 bytes, one more than
    // the space of 5 * 10. With 0x28 below it is 49, and the total of 50 just fits.
    Bytes over = {0x00, 'a', 0xe0, 0x29, 0x00}; // 1 literal + a 50-byte match from 5 bytes
    std::unique_ptr<char[]> p(aes.Decompress(C(over), 5, n));
    EXPECT_EQ(0, n);
    Bytes fits = {0x00, 'a', 0xe0, 0x28, 0x00}; // 1 + 49 = 50 bytes from 5
    p.reset(aes.Decompress(C(fits), 5, n));
    EXPECT_EQ(50, n);
}

// The engine's whole-file read with the resource decode installed, as the
// application installs it at launch.
TEST(CipherTest, FileAccessDecodesMarkedFilesThroughTheHook)
{
    testsupport::TempDir dir;
    const std::string strContent = "id\tname\r\n1\tone\r\n";
    Bytes marked(strContent.begin(), strContent.end());
    // Written with the built-in settings, because the hook is a static function and decodes with
    // those.
    ASSERT_TRUE(AES().EncodeData(marked));
    // The mark is valid but the stream is not, so the failure comes from inside the decoding.
    Bytes broken = Mark({0x00, 'a', 0x20, 0x05});
    dir.writeFile("res/Data/Text.tab", std::string(marked.begin(), marked.end()));
    dir.writeFile("res/Data/Plain.tab", strContent);
    dir.writeFile("res/Data/Broken.tab", std::string(broken.begin(), broken.end()));

    // Drops any instance left by an earlier test, so root and hook are set on a new one before the
    // first read.
    engine::FileUtils::destroyInstance();
    engine::FileUtils* pFiles = engine::FileUtils::getInstance();
    pFiles->setResourceRoot(dir.sub("res"));
    pFiles->setDecodeHook(&AES::DecodeResource);
    EXPECT_EQ(strContent, pFiles->getStringFromFile("Data/Text.tab"));
    EXPECT_EQ(strContent, pFiles->getStringFromFile("Data/Plain.tab"));
    // When the hook returns false the read gives null data; the raw bytes are not handed out.
    EXPECT_TRUE(pFiles->getDataFromFile("Data/Broken.tab").isNull());
    // Removes the hook and the root, which points into the temporary directory that is deleted at
    // the end of the test.
    engine::FileUtils::destroyInstance();
}

namespace
{

// Deciphers in CBC mode with the AES instructions or the table path, in pieces of the
// given sizes on one cipher object (so the chain carries over), in place.
Bytes DecryptCbcInPieces(bool bTablePath, const Bytes& key, const Bytes& iv, const Bytes& cipher,
                         const std::vector<size_t>& vPieces)
{
    // The switch is global, not part of the cipher object. It is set before the key is made and
    // put back before returning, so later tests run on the default path.
    RijndaelForceTablePath(bTablePath);
    CRijndael dec;
    dec.MakeKey(C(key), C(iv), (int)key.size(), 16);
    Bytes out(cipher);
    size_t nOff = 0;
    // Each piece must be a multiple of 16, and together they must cover the buffer; bytes beyond
    // the last piece would stay enciphered.
    for (size_t nPiece : vPieces)
    {
        dec.Decrypt(C(out) + nOff, (char*)out.data() + nOff, (unsigned)nPiece, CRijndael::CBC);
        nOff += nPiece;
    }
    RijndaelForceTablePath(false);
    return out;
}

} // namespace

// Both CBC decryption paths give the published answers and agree on random data, whatever
// the split into calls; without the instructions both runs take the table path.
TEST(CipherTest, AesInstructionAndTablePathsAgree)
{
    const Bytes fipsKey = FromHex("000102030405060708090a0b0c0d0e0f1011121314151617");
    const Bytes fipsPlain = FromHex("00112233445566778899aabbccddeeff");
    const Bytes fipsCipher = FromHex("dda97ca4864cdfe06eaf70a0ec0d7191");
    // With a zero IV the first CBC block equals the plain block decryption, so a single-block
    // answer can be used here as well.
    const Bytes zeroIv(16, 0);
    const Bytes spKey = FromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
    const Bytes spIv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes spPlain = FromHex("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
                                  "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
    const Bytes spCipher = FromHex("4f021db243bc633d7178183a9fa071e8 b4d9ada9ad7dedf4e5e738763f69145a"
                                   "571b242012fb7ae07fa9baac3df102e0 08b0e27988598881d920a9e64f5615cd");
    for (bool bTable : {false, true})
    {
        SCOPED_TRACE(bTable ? "table path" : "default path");
        EXPECT_TRUE(DecryptCbcInPieces(bTable, fipsKey, zeroIv, fipsCipher, {16}) == fipsPlain);
        EXPECT_TRUE(DecryptCbcInPieces(bTable, spKey, spIv, spCipher, {64}) == spPlain);
        EXPECT_TRUE(DecryptCbcInPieces(bTable, spKey, spIv, spCipher, {16, 48}) == spPlain);
    }

    // Random buffers around the eight-block group, with 16-, 24- and 32-byte keys.
    uint32_t nSeed = 12345;
    // The seed is fixed, so each run tests the same bytes. They are taken from bit 16 upwards
    // because the low bits of such a generator repeat after short periods.
    auto next = [&nSeed]() { return (unsigned char)((nSeed = nSeed * 1103515245u + 12345u) >> 16); };
    for (size_t nKey : {16u, 24u, 32u})
    {
        Bytes key(nKey), iv(16), cipher(16 * 41);
        for (auto* pBytes : {&key, &iv, &cipher})
            for (auto& c : *pBytes)
                c = next();
        // 41 blocks are five groups of eight and one left over. The splits give calls of exactly
        // one group, less than a group, and full groups with and without a remainder.
        const std::vector<std::vector<size_t>> vSplits = {
            {16 * 41}, {16 * 8, 16 * 33}, {16, 16 * 7, 16 * 9, 16 * 24}, {16 * 40, 16}};
        // One table-path call is the reference, and both paths are compared with it for every
        // split.
        const Bytes expected = DecryptCbcInPieces(true, key, iv, cipher, {16 * 41});
        for (const auto& vPieces : vSplits)
        {
            SCOPED_TRACE("key " + std::to_string(nKey) + ", " + std::to_string(vPieces.size()) + " calls");
            EXPECT_TRUE(DecryptCbcInPieces(false, key, iv, cipher, vPieces) == expected);
            EXPECT_TRUE(DecryptCbcInPieces(true, key, iv, cipher, vPieces) == expected);
        }
        // And the table path undoes CBC encryption.
        CRijndael enc;
        // Agreement alone would not reveal an error common to both paths, so the result is
        // enciphered again and must give the random input back.
        enc.MakeKey(C(key), C(iv), (int)nKey, 16);
        Bytes again(16 * 41);
        enc.Encrypt(C(expected), (char*)again.data(), (unsigned)again.size(), CRijndael::CBC);
        EXPECT_TRUE(again == cipher);
    }
}
