/*
 * Computes an MD5 digest from bytes that may arrive in pieces of any size. update gathers them
 * into 64-byte blocks, transform mixes each full block into the four state words, and finalize
 * pads the message, adds its length and writes out the state. The finished mark then freezes the
 * object, so a new message needs a new object.
 */
#include "Support/MD5.h"

#include <cmath>
#include <cstring>

namespace
{

// Per-step additive constants: the integer part of 2^32 * |sin(i + 1)|.
struct SSineTable
{
    uint32_t k[64];
    SSineTable()
    {
        // For i = 0, sin(1) is about 0.84147, which gives 3614090360, or 0xd76aa478.
        for (int i = 0; i < 64; ++i)
            k[i] = static_cast<uint32_t>(std::fabs(std::sin(static_cast<double>(i + 1))) * 4294967296.0);
    }
};

const SSineTable& SineTable()
{
    static const SSineTable s_table;
    return s_table;
}

const int s_shift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

inline uint32_t RotateLeft(uint32_t x, int n)
{
    // n must stay within 1 to 31, as a shift by 32 is undefined; the table above uses 4 to 23.
    return (x << n) | (x >> (32 - n));
}

} // namespace

MD5::MD5()
    : m_nBytes(0)
    , m_bFinished(false)
{
    m_state[0] = 0x67452301u;
    m_state[1] = 0xefcdab89u;
    m_state[2] = 0x98badcfeu;
    m_state[3] = 0x10325476u;
    memset(m_buffer, 0, sizeof(m_buffer));
    memset(m_digest, 0, sizeof(m_digest));
}

MD5::MD5(const std::string& strText)
    : MD5()
{
    update(strText);
    finalize();
}

MD5::MD5(const void* pData, size_t nLength)
    : MD5()
{
    update(pData, nLength);
    finalize();
}

void MD5::update(const std::string& strText)
{
    update(strText.data(), strText.size());
}

void MD5::update(const void* pData, size_t nLength)
{
    if (m_bFinished || pData == nullptr || nLength == 0)
        return;
    const unsigned char* p = static_cast<const unsigned char*>(pData);
    size_t nUsed = static_cast<size_t>(m_nBytes % 64);
    m_nBytes += nLength;
    if (nUsed != 0)
    {
        // With 60 bytes held and 10 arriving, 4 complete the block and the other 6 go to the start
        // of the buffer.
        size_t nTake = 64 - nUsed;
        if (nTake > nLength)
            nTake = nLength;
        memcpy(m_buffer + nUsed, p, nTake);
        p += nTake;
        nLength -= nTake;
        if (nUsed + nTake < 64)
            return;
        transform(m_buffer);
    }
    while (nLength >= 64)
    {
        transform(p);
        p += 64;
        nLength -= 64;
    }
    if (nLength > 0)
        memcpy(m_buffer, p, nLength);
}

void MD5::finalize()
{
    if (m_bFinished)
        return;
    // Taken before padding, because update also counts the padding bytes.
    const uint64_t nBits = m_nBytes * 8;
    unsigned char pad[72];
    memset(pad, 0, sizeof(pad));
    pad[0] = 0x80;
    size_t nUsed = static_cast<size_t>(m_nBytes % 64);
    // Fills up to 8 bytes short of a block end: 3 bytes held need 53, while 60 held need 60 and
    // run into a second block. The most is 64, at 56 held.
    size_t nPad = (nUsed < 56) ? (56 - nUsed) : (120 - nUsed);
    update(pad, nPad);
    unsigned char len[8];
    for (int i = 0; i < 8; ++i)
        len[i] = static_cast<unsigned char>(nBits >> (8 * i));
    // These 8 bytes complete the last block, so update runs transform and the state is final.
    update(len, 8);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m_digest[i * 4 + j] = static_cast<unsigned char>(m_state[i] >> (8 * j));
    // Set last, as update ignores input once it is set.
    m_bFinished = true;
}

const unsigned char* MD5::digest()
{
    finalize();
    return m_digest;
}

std::string MD5::toString()
{
    static const char s_hex[] = "0123456789abcdef";
    finalize();
    std::string str(32, '0');
    for (int i = 0; i < 16; ++i)
    {
        str[i * 2] = s_hex[m_digest[i] >> 4];
        str[i * 2 + 1] = s_hex[m_digest[i] & 0x0f];
    }
    return str;
}

void MD5::transform(const unsigned char* pBlock)
{
    const uint32_t* k = SineTable().k;
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = static_cast<uint32_t>(pBlock[i * 4]) | (static_cast<uint32_t>(pBlock[i * 4 + 1]) << 8) |
               (static_cast<uint32_t>(pBlock[i * 4 + 2]) << 16) |
               (static_cast<uint32_t>(pBlock[i * 4 + 3]) << 24);

    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (int i = 0; i < 64; ++i)
    {
        const int nRound = i / 16;
        uint32_t f;
        int g;
        switch (nRound)
        {
            case 0:
                f = (b & c) | (~b & d);
                g = i;
                break;
            case 1:
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
                break;
        }
        // The four words change roles at each step, so the old d has to be kept before c
        // overwrites it.
        const uint32_t t = d;
        d = c;
        c = b;
        b = b + RotateLeft(a + f + k[i] + x[g], s_shift[nRound][i % 4]);
        a = t;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}
