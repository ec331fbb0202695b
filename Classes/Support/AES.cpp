/*
 * Converts whole resource files between plain content and the marked form. DecodeData checks the
 * header, then runs SubtractMark, Decompress and Decrypt; EncodeData runs Encrypt, Compress and
 * AppendMark, the reverse order. Each step sets outLen to 0 first, so a null result goes with
 * length 0. The steps share only the mark and the key settings, which they do not change, so
 * SetKeyIv has to run before the first step that ciphers, and both directions need the same pair.
 */
#include "Support/AES.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "Support/Rijndael.h"
#include "fastlz.h"

namespace
{

// The text has 21 characters to match MARK_LENGTH; the comparisons and copies below take that many
// bytes, so the two have to change together.
const char kMark[] = "eqmdxb801898412oxlwii";
const int kKeyLength = 24;
const int kBlockSize = 16;
// The decompression space is ten times the payload.
const int kExpansion = 10;
// Deciphering runs in pieces that fit CRijndael's unsigned count.
const unsigned long kCipherChunk = 1ul << 30;

// Returns null for size 0, for a size above LONG_MAX, since lengths travel as long, and when
// memory runs out. The wide parameter lets callers add or double before the check.
char* NewBuffer(unsigned long long n)
{
    if (n == 0 || n > (unsigned long long)LONG_MAX)
        return nullptr;
    return new (std::nothrow) char[(size_t)n];
}

uint32_t ReadU32LE(const char* p)
{
    // Plain char may be signed, and a byte of 0x80 or more would then spread its sign over the
    // higher bits. The bytes 10 01 00 00 (hex) give 272.
    const unsigned char* u = (const unsigned char*)p;
    return (uint32_t)u[0] | ((uint32_t)u[1] << 8) | ((uint32_t)u[2] << 16) | ((uint32_t)u[3] << 24);
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

AES::AES()
    : m_strMark(kMark)
    , m_bOwnKey(false)
{
    std::memset(m_key, 0, sizeof(m_key));
    std::memset(m_iv, 0, sizeof(m_iv));
}

AES::~AES()
{
    // The volatile pointer keeps the compiler from dropping these writes, although nothing reads
    // m_key afterwards.
    volatile unsigned char* p = m_key;
    for (size_t i = 0; i < sizeof(m_key); ++i)
        p[i] = 0;
}

bool AES::SetKeyIv(const std::string& strKeyHex, const std::string& strIv)
{
    if (strKeyHex.size() != 2 * kKeyLength || strIv.size() != kBlockSize)
        return false;
    // Digits are checked and upper-cased in a copy, so a bad one returns before the key, the IV or
    // m_bOwnKey has changed.
    std::string strUpper(strKeyHex);
    for (char& c : strUpper)
    {
        if (!IsHexDigit(c))
            return false;
        if (c >= 'a' && c <= 'f')
            c = (char)(c - 'a' + 'A');
    }
    HexStr2CharStr(strUpper.c_str(), m_key, kKeyLength);
    std::memcpy(m_iv, strIv.data(), kBlockSize);
    m_bOwnKey = true;
    return true;
}

void AES::MakeCipher(CRijndael& r) const
{
    if (m_bOwnKey)
        r.MakeKey((const char*)m_key, m_iv, kKeyLength, kBlockSize);
    else
        CRijndael::InitKeyIv(r);
}

bool AES::IsMarkFile(const char* data, long len) const
{
    // At least one payload byte is required, so a bare 25-byte header is not a marked file. Below,
    // a file of 125 bytes has to state 100 at offset 21.
    if (data == nullptr || len <= HEADER_LENGTH)
        return false;
    if (std::memcmp(data, m_strMark.data(), MARK_LENGTH) != 0)
        return false;
    return (unsigned long)ReadU32LE(data + MARK_LENGTH) == (unsigned long)(len - HEADER_LENGTH);
}

char* AES::SubtractMark(const char* data, long len, long& outLen) const
{
    outLen = 0;
    if (data == nullptr || len <= HEADER_LENGTH)
        return nullptr;
    char* pOut = NewBuffer((unsigned long long)(len - HEADER_LENGTH));
    if (pOut == nullptr)
        return nullptr;
    std::memcpy(pOut, data + HEADER_LENGTH, (size_t)(len - HEADER_LENGTH));
    outLen = len - HEADER_LENGTH;
    return pOut;
}

// A corrupt stream still returns a buffer, but with outLen 0, so callers have to test the length
// as well as the pointer.
char* AES::Decompress(const char* data, int len, long& outLen) const
{
    outLen = 0;
    // The upper bound keeps len * kExpansion within int.
    if (data == nullptr || len <= 0 || len > INT_MAX / kExpansion)
        return nullptr;
    const int nSpace = len * kExpansion;
    char* pOut = NewBuffer((unsigned long long)nSpace);
    if (pOut == nullptr)
        return nullptr;
    // fastlz_decompress yields 0 for a corrupt stream and for one that would not fit.
    outLen = fastlz_decompress(data, len, pOut, nSpace);
    return pOut;
}

// Takes one 16-byte block of ciphertext for every 32 bytes of input: 96 bytes give m = 48, and a
// remainder below 32 is ignored. Input shorter than 32 bytes gives a buffer with outLen 0, not
// null.
char* AES::Decrypt(const char* data, long len, long& outLen) const
{
    outLen = 0;
    if (len < 0 || (len > 0 && data == nullptr))
        return nullptr;
    // Only the first half is ciphertext; the zero half is not read.
    const unsigned long m = (unsigned long)(len / 32) * kBlockSize;
    char* pOut = NewBuffer((unsigned long long)m + 1);
    if (pOut == nullptr)
        return nullptr;
    if (m > 0)
    {
        CRijndael cipher;
        MakeCipher(cipher);
        // The chunk size is a multiple of 16, so no block is split between two calls.
        for (unsigned long off = 0; off < m; off += kCipherChunk)
        {
            unsigned long n = m - off < kCipherChunk ? m - off : kCipherChunk;
            cipher.Decrypt(data + off, pOut + off, (unsigned)n, CRijndael::CBC);
        }
    }
    // This extra byte terminates the buffer and is not counted in outLen.
    pOut[m] = 0;

    // Padding is taken off whenever the tail looks like it, as files already
    // shipped expect; content that ends in such bytes loses them. Padding is never
    // longer than a block, so a longer run of one value is content and stays.
    unsigned long nLen = m;
    if (m > 0)
    {
        // Bytes of 0x80 and above read as negative and fail the test. With m = 48 and a tail of
        // five bytes of value 5, nLen becomes 43. Because d has to be below m, a single block made
        // only of padding stays as 16 bytes of content.
        const signed char d = (signed char)pOut[m - 1];
        if (d > 0 && d <= kBlockSize && (unsigned long)d < m)
        {
            bool bPadding = true;
            for (unsigned long i = m - (unsigned long)d; i < m; ++i)
            {
                if ((signed char)pOut[i] != d)
                {
                    bPadding = false;
                    break;
                }
            }
            if (bPadding)
                nLen = m - (unsigned long)d;
        }
    }
    outLen = (long)nLen;
    return pOut;
}

char* AES::Encrypt(const char* data, long len, long& outLen) const
{
    outLen = 0;
    // The bound keeps 2 * nCipher within long after up to 16 bytes of padding are added.
    if (len < 0 || (len > 0 && data == nullptr) || len > LONG_MAX / 2 - 2 * kBlockSize)
        return nullptr;
    // Always pad, a whole block when the length is aligned, so the reader's
    // padding rule never eats real content.
    const unsigned long nPad = kBlockSize - (unsigned long)len % kBlockSize;
    // For len = 20, nPad is 12, nCipher is 32 and the result is 64 bytes long.
    const unsigned long nCipher = (unsigned long)len + nPad;
    char* pOut = NewBuffer(2ull * nCipher);
    if (pOut == nullptr)
        return nullptr;
    if (len > 0)
        std::memcpy(pOut, data, (size_t)len);
    std::memset(pOut + len, (int)nPad, nPad);
    // Decrypt finds the ciphertext by halving the length, so the zero half has to be exactly as
    // long as the ciphertext.
    std::memset(pOut + nCipher, 0, nCipher);

    CRijndael cipher;
    MakeCipher(cipher);
    for (unsigned long off = 0; off < nCipher; off += kCipherChunk)
    {
        unsigned long n = nCipher - off < kCipherChunk ? nCipher - off : kCipherChunk;
        cipher.Encrypt(pOut + off, pOut + off, (unsigned)n, CRijndael::CBC);
    }
    outLen = (long)(2 * nCipher);
    return pOut;
}

char* AES::Compress(const char* data, int len, long& outLen) const
{
    outLen = 0;
    if (len < 0 || (len > 0 && data == nullptr))
        return nullptr;
    unsigned long long nSpace = (unsigned long long)len * 3 / 2 + 2; // >= ceil(len * 1.5 + 1)
    // fastlz_compress is given no output size, so the buffer has to cover its worst case, and
    // FastLZ needs at least 66 bytes: 32 bytes of input compute to 50 and get 66.
    if (nSpace < 66)
        nSpace = 66;
    char* pOut = NewBuffer(nSpace);
    if (pOut == nullptr)
        return nullptr;
    outLen = len > 0 ? fastlz_compress(data, len, pOut) : 0;
    return pOut;
}

char* AES::AppendMark(const char* data, long len, long& outLen) const
{
    outLen = 0;
    // The header stores the length in four bytes, so a longer payload is refused rather than cut.
    if (len < 0 || (len > 0 && data == nullptr) || (unsigned long long)len > UINT32_MAX)
        return nullptr;
    char* pOut = NewBuffer((unsigned long long)len + HEADER_LENGTH);
    if (pOut == nullptr)
        return nullptr;
    std::memcpy(pOut, m_strMark.data(), MARK_LENGTH);
    const uint32_t n = (uint32_t)len;
    // Lowest byte first, the order in which ReadU32LE puts them together again.
    for (int i = 0; i < 4; ++i)
        pOut[MARK_LENGTH + i] = (char)(n >> (8 * i));
    if (len > 0)
        std::memcpy(pOut + HEADER_LENGTH, data, (size_t)len);
    outLen = len + HEADER_LENGTH;
    return pOut;
}

bool AES::DecodeData(std::vector<unsigned char>& data) const
{
    const char* pFile = (const char*)data.data();
    const long nFile = data.size() > (size_t)LONG_MAX ? 0 : (long)data.size();
    if (!IsMarkFile(pFile, nFile))
    {
        // The mark with a length that does not match is a cut or damaged file, not text.
        if (nFile >= MARK_LENGTH && std::memcmp(pFile, m_strMark.data(), MARK_LENGTH) == 0)
        {
            data.clear();
            return false;
        }
        return true;
    }

    long nPayload = 0, nPlain = 0, nContent = 0;
    std::unique_ptr<char[]> pPayload(SubtractMark(pFile, nFile, nPayload));
    std::unique_ptr<char[]> pPlain;
    if (pPayload && nPayload <= INT_MAX)
        pPlain.reset(Decompress(pPayload.get(), (int)nPayload, nPlain));
    // Each buffer is freed as soon as the next step has used it, which lowers the peak memory for
    // large files.
    pPayload.reset();
    std::unique_ptr<char[]> pContent;
    if (pPlain && nPlain > 0)
        pContent.reset(Decrypt(pPlain.get(), nPlain, nContent));
    pPlain.reset();

    // Empty content counts as a failure, in line with EncodeData, which refuses to write it.
    if (!pContent || nContent == 0)
    {
        data.clear();
        return false;
    }
    data.assign(pContent.get(), pContent.get() + nContent);
    return true;
}

bool AES::EncodeData(std::vector<unsigned char>& data) const
{
    // A quarter of INT_MAX leaves room for the padding and doubling in Encrypt, since Compress
    // takes an int length.
    if (data.empty() || data.size() > (size_t)INT_MAX / 4)
        return false;
    long nCipher = 0, nPacked = 0, nMarked = 0;
    std::unique_ptr<char[]> pCipher(Encrypt((const char*)data.data(), (long)data.size(), nCipher));
    if (!pCipher || nCipher > INT_MAX)
        return false;
    std::unique_ptr<char[]> pPacked(Compress(pCipher.get(), (int)nCipher, nPacked));
    pCipher.reset();
    if (!pPacked || nPacked <= 0)
        return false;
    std::unique_ptr<char[]> pMarked(AppendMark(pPacked.get(), nPacked, nMarked));
    if (!pMarked)
        return false;
    // data is replaced only here, so a false return leaves the caller's content as it was.
    data.assign(pMarked.get(), pMarked.get() + nMarked);
    return true;
}

bool AES::DecodeResource(std::vector<unsigned char>& data)
{
    AES aes;
    return aes.DecodeData(data);
}

void AES::Char2Hex(unsigned char b, char* out)
{
    CRijndael::Char2Hex(b, out);
}

void AES::Hex2Char(const char* two, unsigned char& b)
{
    CRijndael::Hex2Char(two, b);
}

void AES::CharStr2HexStr(const unsigned char* in, char* out, int n)
{
    CRijndael::CharStr2HexStr(in, out, n);
}

// n counts bytes, not digits: SetKeyIv passes 24 for a key of 48 digits.
void AES::HexStr2CharStr(const char* in, unsigned char* out, int n)
{
    CRijndael::HexStr2CharStr(in, out, n);
}
