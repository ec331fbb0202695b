/*
 * Implements Rijndael with ECB, CBC and CFB modes, plus hex and padding helpers for text. MakeKey
 * must run first: it expands the key into m_Ke and derives m_Kd from it, and until then the block
 * and mode calls do nothing. Encrypt and Decrypt walk the data block by block, with table rounds
 * for 16-byte blocks and byte-wise rounds for wider ones. The chained modes keep their running
 * block in m_chain, so the result of a call depends on the calls before it. The lookup tables are
 * built once and shared by all objects.
 */
#include "Support/Rijndael.h"

#include <atomic>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Set only where both the target attribute and __builtin_cpu_supports exist; other builds use the
// table path alone.
#define CLIENT_RIJNDAEL_AESNI 1
#include <immintrin.h>
#endif

// The resource key and IV come from the build settings and are compiled into
// this file only.
#include "ResourceCipherSettings.h"

#if !defined(CLIENT_RESOURCE_KEY) || !defined(CLIENT_RESOURCE_IV)
#error "CLIENT_RESOURCE_KEY and CLIENT_RESOURCE_IV must be set by the build"
#endif

namespace
{

const int kResourceKeyLength = 24;
const int kResourceBlockSize = 16;
// One less than 9 * 16, so a padded text takes at most 144 bytes, which sizes the buffers in
// EncryptString.
const size_t kMaxStringLength = 143;

// Doubles a in the cipher's byte field. When the top bit is shifted out, 0x1b is folded back in to
// stay within 8 bits: 0x40 gives 0x80, and 0x80 gives 0x1b.
uint8_t XTime(uint8_t a)
{
    return (uint8_t)((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
}

// Shift-and-add multiplication in the same field, where adding is XOR. Mul(0x80, 3) takes 0x80 for
// bit 0, doubles it to 0x1b for bit 1 and returns 0x80 ^ 0x1b = 0x9b.
uint8_t Mul(uint8_t a, uint8_t b)
{
    uint8_t r = 0;
    while (b)
    {
        if (b & 1)
            r ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return r;
}

uint32_t Word(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return ((uint32_t)b0 << 24) | ((uint32_t)b1 << 16) | ((uint32_t)b2 << 8) | b3;
}

uint32_t RotR8(uint32_t w)
{
    return (w >> 8) | (w << 24);
}

uint32_t Load(const char* p)
{
    const unsigned char* u = (const unsigned char*)p;
    return Word(u[0], u[1], u[2], u[3]);
}

void Store(uint32_t w, char* p)
{
    p[0] = (char)(w >> 24);
    p[1] = (char)(w >> 16);
    p[2] = (char)(w >> 8);
    p[3] = (char)w;
}

// Byte 0 is the most significant one, matching Word and Load: Byte(0x11223344, 1) is 0x22.
uint8_t Byte(uint32_t w, int n)
{
    return (uint8_t)(w >> (24 - 8 * n));
}

// S-boxes and round tables, derived once from the field arithmetic.
struct STables
{
    uint8_t S[256];
    uint8_t Si[256];
    // Te joins the S-box with the column mix, and Td does the same for their inverses, so a
    // 16-byte block's round costs four lookups and XORs per column.
    uint32_t Te[4][256];
    uint32_t Td[4][256];
    uint8_t Rcon[32];

    STables()
    {
        // Powers and logarithms of the generator 3 give the multiplicative inverse.
        uint8_t pow[255], log[256] = {0};
        uint8_t x = 1;
        for (int i = 0; i < 255; ++i)
        {
            pow[i] = x;
            log[x] = (uint8_t)i;
            // x ^ XTime(x) is x times 3, so the powers run 1, 3, 5 and so on, and reach each of
            // the 255 non-zero bytes once.
            x = (uint8_t)(x ^ XTime(x));
        }
        for (int v = 0; v < 256; ++v)
        {
            // The inverse of 3^n is 3^(255 - n). The modulo is needed for v = 1, whose logarithm 0
            // would otherwise index pow[255], past the end. Zero has no inverse and maps to
            // itself.
            uint8_t inv = v == 0 ? 0 : pow[(255 - log[v]) % 255];
            uint8_t s = inv;
            // XORs the inverse with its left rotations by 1 to 4 bits. For v = 1 this gives 0x1f,
            // and the 0x63 below turns it into S[1] = 0x7c.
            for (int k = 1; k <= 4; ++k)
                s ^= (uint8_t)((inv << k) | (inv >> (8 - k)));
            s ^= 0x63;
            S[v] = s;
            Si[s] = (uint8_t)v;
        }
        for (int v = 0; v < 256; ++v)
        {
            uint8_t s = S[v], si = Si[v];
            // The entry is the whole column that one byte in row 0 contributes after mixing. For v
            // = 0, s is 0x63 and the word is 0xc66363a5.
            Te[0][v] = Word(Mul(s, 2), s, s, Mul(s, 3));
            Td[0][v] = Word(Mul(si, 14), Mul(si, 9), Mul(si, 13), Mul(si, 11));
            for (int t = 1; t < 4; ++t)
            {
                // A byte in row t contributes the same column moved down by t rows, which is a
                // right rotation by 8 bits per row.
                Te[t][v] = RotR8(Te[t - 1][v]);
                Td[t][v] = RotR8(Td[t - 1][v]);
            }
        }
        Rcon[0] = 0;
        Rcon[1] = 1;
        // Doubling passes 0x80 at index 8 and goes on with 0x1b at index 9. The highest index
        // MakeKey reaches is 29, for a 16-byte key with 32-byte blocks (119 / 4).
        for (int i = 2; i < 32; ++i)
            Rcon[i] = XTime(Rcon[i - 1]);
    }
};

const STables& Tables()
{
    // Built on the first call; the language guarantees that concurrent first callers wait for one
    // construction.
    static const STables s_tables;
    return s_tables;
}

uint32_t SubWord(const STables& t, uint32_t w)
{
    return Word(t.S[Byte(w, 0)], t.S[Byte(w, 1)], t.S[Byte(w, 2)], t.S[Byte(w, 3)]);
}

// Undoes the column mix of one column. MakeKey applies it to round keys and WideDecryptBlock to
// the state.
uint32_t InvMixColumn(uint32_t w)
{
    uint8_t a0 = Byte(w, 0), a1 = Byte(w, 1), a2 = Byte(w, 2), a3 = Byte(w, 3);
    return Word(Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9),
                Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13),
                Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11),
                Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14));
}

bool ValidLength(int n)
{
    return n == 16 || n == 24 || n == 32;
}

// Row shifts of the wide-block round: 4 and 6 columns shift by 1, 2, 3; 8 by 1, 3, 4.
int RowShift(int nColumns, int nRow)
{
    // The second row serves 8 columns, the first serves both 4 and 6.
    static const int s_shifts[2][4] = {{0, 1, 2, 3}, {0, 1, 3, 4}};
    return s_shifts[nColumns == 8 ? 1 : 0][nRow];
}

// dst = a ^ b over one block of n bytes (a multiple of 8), a word at a time; any of
// the three may be the same buffer.
void XorBlock(char* dst, const char* a, const char* b, unsigned n)
{
    for (unsigned i = 0; i < n; i += 8)
    {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        x ^= y;
        std::memcpy(dst + i, &x, 8);
    }
}

// Relaxed access is enough because the flag guards no other data and both paths give the same
// bytes.
std::atomic<bool> s_bForceTablePath{false};

#ifdef CLIENT_RIJNDAEL_AESNI

bool CpuHasAes()
{
    static const bool s_bHas = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
    return s_bHas;
}

// CBC decryption with AES-NI: kd holds the round keys of the equivalent inverse cipher
// (first the last encryption key). Eight blocks are in flight at once, since each
// block's cipher step needs only its own ciphertext; all eight are loaded before any is
// written, so in may be out.
__attribute__((target("aes,sse2"))) void AesNiDecryptCbc(const __m128i* kd, int nRounds, const char* in,
                                                         char* out, size_t nBlocks, char* chain)
{
    // The ciphertext block before the first one, or the initial chain block at the start of a
    // message.
    __m128i prev = _mm_loadu_si128((const __m128i*)chain);
    size_t i = 0;
    for (; i + 8 <= nBlocks; i += 8)
    {
        const __m128i* src = (const __m128i*)(in + 16 * i);
        __m128i c0 = _mm_loadu_si128(src + 0), c1 = _mm_loadu_si128(src + 1);
        __m128i c2 = _mm_loadu_si128(src + 2), c3 = _mm_loadu_si128(src + 3);
        __m128i c4 = _mm_loadu_si128(src + 4), c5 = _mm_loadu_si128(src + 5);
        __m128i c6 = _mm_loadu_si128(src + 6), c7 = _mm_loadu_si128(src + 7);
        __m128i x0 = _mm_xor_si128(c0, kd[0]), x1 = _mm_xor_si128(c1, kd[0]);
        __m128i x2 = _mm_xor_si128(c2, kd[0]), x3 = _mm_xor_si128(c3, kd[0]);
        __m128i x4 = _mm_xor_si128(c4, kd[0]), x5 = _mm_xor_si128(c5, kd[0]);
        __m128i x6 = _mm_xor_si128(c6, kd[0]), x7 = _mm_xor_si128(c7, kd[0]);
        for (int r = 1; r < nRounds; ++r)
        {
            const __m128i k = kd[r];
            x0 = _mm_aesdec_si128(x0, k);
            x1 = _mm_aesdec_si128(x1, k);
            x2 = _mm_aesdec_si128(x2, k);
            x3 = _mm_aesdec_si128(x3, k);
            x4 = _mm_aesdec_si128(x4, k);
            x5 = _mm_aesdec_si128(x5, k);
            x6 = _mm_aesdec_si128(x6, k);
            x7 = _mm_aesdec_si128(x7, k);
        }
        const __m128i k = kd[nRounds];
        __m128i* dst = (__m128i*)(out + 16 * i);
        // The last round has no inverse column mix, hence aesdeclast. Each result is then XORed
        // with the ciphertext before it, taken from the registers because the stores may already
        // have overwritten in.
        _mm_storeu_si128(dst + 0, _mm_xor_si128(_mm_aesdeclast_si128(x0, k), prev));
        _mm_storeu_si128(dst + 1, _mm_xor_si128(_mm_aesdeclast_si128(x1, k), c0));
        _mm_storeu_si128(dst + 2, _mm_xor_si128(_mm_aesdeclast_si128(x2, k), c1));
        _mm_storeu_si128(dst + 3, _mm_xor_si128(_mm_aesdeclast_si128(x3, k), c2));
        _mm_storeu_si128(dst + 4, _mm_xor_si128(_mm_aesdeclast_si128(x4, k), c3));
        _mm_storeu_si128(dst + 5, _mm_xor_si128(_mm_aesdeclast_si128(x5, k), c4));
        _mm_storeu_si128(dst + 6, _mm_xor_si128(_mm_aesdeclast_si128(x6, k), c5));
        _mm_storeu_si128(dst + 7, _mm_xor_si128(_mm_aesdeclast_si128(x7, k), c6));
        prev = c7;
    }
    // Takes the blocks left over from the groups of eight: with 19 blocks, two groups cover 16 and
    // this loop does 3.
    for (; i < nBlocks; ++i)
    {
        __m128i c = _mm_loadu_si128((const __m128i*)(in + 16 * i));
        __m128i x = _mm_xor_si128(c, kd[0]);
        for (int r = 1; r < nRounds; ++r)
            x = _mm_aesdec_si128(x, kd[r]);
        x = _mm_aesdeclast_si128(x, kd[nRounds]);
        _mm_storeu_si128((__m128i*)(out + 16 * i), _mm_xor_si128(x, prev));
        prev = c;
    }
    // Hands the last ciphertext block back, so that a later call continues the same CBC stream.
    _mm_storeu_si128((__m128i*)chain, prev);
}

#else

// Lets RijndaelUsesAesInstructions build unchanged on targets without the AES-NI code, where it
// then returns false.
bool CpuHasAes()
{
    return false;
}

#endif

} // namespace

bool RijndaelUsesAesInstructions()
{
    return CpuHasAes() && !s_bForceTablePath.load(std::memory_order_relaxed);
}

void RijndaelForceTablePath(bool bForce)
{
    s_bForceTablePath.store(bForce, std::memory_order_relaxed);
}

CRijndael::CRijndael()
    : m_bKeyInit(false)
    , m_nKeyLength(0)
    , m_nBlockSize(0)
    , m_nRounds(0)
{
    std::memset(m_Ke, 0, sizeof(m_Ke));
    std::memset(m_Kd, 0, sizeof(m_Kd));
    std::memset(m_chain0, 0, sizeof(m_chain0));
    std::memset(m_chain, 0, sizeof(m_chain));
}

CRijndael::~CRijndael()
{
    // Round keys derive from the resource key; do not leave them in freed memory.
    volatile unsigned char* p = (volatile unsigned char*)m_Ke;
    // Writing through a volatile pointer keeps the clearing from being optimised away as a dead
    // store.
    for (size_t i = 0; i < sizeof(m_Ke); ++i)
        p[i] = 0;
    p = (volatile unsigned char*)m_Kd;
    for (size_t i = 0; i < sizeof(m_Kd); ++i)
        p[i] = 0;
}

void CRijndael::MakeKey(const char* key, const char* chain, int keyLength, int blockSize)
{
    // A rejected call reports nothing. A cipher that had a key keeps it, so callers that need to
    // know must check the lengths or IsInitialized themselves.
    if (key == nullptr || chain == nullptr || !ValidLength(keyLength) || !ValidLength(blockSize))
        return;
    const STables& t = Tables();
    const int nKeyWords = keyLength / 4;
    const int nColumns = blockSize / 4;
    // The larger of key and block decides the rounds: a 24-byte key with 16-byte blocks gives 6 +
    // 6 = 12 rounds and 4 * 13 = 52 key words.
    const int nRounds = (nKeyWords > nColumns ? nKeyWords : nColumns) + 6;
    const int nTotal = nColumns * (nRounds + 1);

    m_nKeyLength = keyLength;
    m_nBlockSize = blockSize;
    m_nRounds = nRounds;
    std::memcpy(m_chain0, chain, blockSize);
    std::memcpy(m_chain, chain, blockSize);

    // Sized for the largest case, 15 round keys of 8 words, so every valid pair of lengths fits.
    uint32_t w[(MAX_ROUNDS + 1) * (MAX_BLOCK_SIZE / 4)];
    for (int i = 0; i < nKeyWords; ++i)
        w[i] = Load(key + 4 * i);
    for (int i = nKeyWords; i < nTotal; ++i)
    {
        // Each new word is the one a key length back XORed with its predecessor. At each multiple
        // of the key length the predecessor is first rotated by a byte, substituted and given a
        // round constant; 32-byte keys add a plain substitution halfway, at remainder 4.
        uint32_t temp = w[i - 1];
        if (i % nKeyWords == 0)
            temp = SubWord(t, (temp << 8) | (temp >> 24)) ^ ((uint32_t)t.Rcon[i / nKeyWords] << 24);
        else if (nKeyWords > 6 && i % nKeyWords == 4)
            temp = SubWord(t, temp);
        w[i] = w[i - nKeyWords] ^ temp;
    }
    for (int r = 0; r <= nRounds; ++r)
        for (int c = 0; c < nColumns; ++c)
            m_Ke[r][c] = w[r * nColumns + c];

    // Decryption keys of the equivalent inverse cipher used by the table path.
    for (int c = 0; c < nColumns; ++c)
    {
        // Decryption runs the keys backwards. The outermost two stay unmixed because they are
        // added where no column mix follows.
        m_Kd[0][c] = m_Ke[nRounds][c];
        m_Kd[nRounds][c] = m_Ke[0][c];
    }
    // The table round mixes the state before it adds the key, so the key must be mixed too. This
    // works because the mix is linear over XOR. The wide path uses m_Ke directly and doesn't need
    // m_Kd.
    for (int r = 1; r < nRounds; ++r)
        for (int c = 0; c < nColumns; ++c)
            m_Kd[r][c] = InvMixColumn(m_Ke[nRounds - r][c]);

    volatile uint32_t* pw = w;
    for (int i = 0; i < nTotal; ++i)
        pw[i] = 0;
    // Set last, once both key schedules are complete, since the other methods test only this flag.
    m_bKeyInit = true;
}

void CRijndael::DefEncryptBlock(const char* in, char* out)
{
    const STables& t = Tables();
    // The whole input is read into s0 to s3 before anything is stored, so in and out may be the
    // same block.
    uint32_t s0 = Load(in) ^ m_Ke[0][0];
    uint32_t s1 = Load(in + 4) ^ m_Ke[0][1];
    uint32_t s2 = Load(in + 8) ^ m_Ke[0][2];
    uint32_t s3 = Load(in + 12) ^ m_Ke[0][3];
    for (int r = 1; r < m_nRounds; ++r)
    {
        // Taking rows 0 to 3 from columns s0, s1, s2, s3 performs the row shift; the later columns
        // start one word further on and wrap round.
        uint32_t t0 = t.Te[0][s0 >> 24] ^ t.Te[1][(s1 >> 16) & 255] ^ t.Te[2][(s2 >> 8) & 255] ^
                      t.Te[3][s3 & 255] ^ m_Ke[r][0];
        uint32_t t1 = t.Te[0][s1 >> 24] ^ t.Te[1][(s2 >> 16) & 255] ^ t.Te[2][(s3 >> 8) & 255] ^
                      t.Te[3][s0 & 255] ^ m_Ke[r][1];
        uint32_t t2 = t.Te[0][s2 >> 24] ^ t.Te[1][(s3 >> 16) & 255] ^ t.Te[2][(s0 >> 8) & 255] ^
                      t.Te[3][s1 & 255] ^ m_Ke[r][2];
        uint32_t t3 = t.Te[0][s3 >> 24] ^ t.Te[1][(s0 >> 16) & 255] ^ t.Te[2][(s1 >> 8) & 255] ^
                      t.Te[3][s2 & 255] ^ m_Ke[r][3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    // The last round substitutes and shifts but doesn't mix columns, so it uses the plain S-box
    // instead of Te.
    const uint32_t* k = m_Ke[m_nRounds];
    Store(Word(t.S[s0 >> 24], t.S[(s1 >> 16) & 255], t.S[(s2 >> 8) & 255], t.S[s3 & 255]) ^ k[0], out);
    Store(Word(t.S[s1 >> 24], t.S[(s2 >> 16) & 255], t.S[(s3 >> 8) & 255], t.S[s0 & 255]) ^ k[1], out + 4);
    Store(Word(t.S[s2 >> 24], t.S[(s3 >> 16) & 255], t.S[(s0 >> 8) & 255], t.S[s1 & 255]) ^ k[2], out + 8);
    Store(Word(t.S[s3 >> 24], t.S[(s0 >> 16) & 255], t.S[(s1 >> 8) & 255], t.S[s2 & 255]) ^ k[3], out + 12);
}

void CRijndael::DefDecryptBlock(const char* in, char* out)
{
    const STables& t = Tables();
    uint32_t s0 = Load(in) ^ m_Kd[0][0];
    uint32_t s1 = Load(in + 4) ^ m_Kd[0][1];
    uint32_t s2 = Load(in + 8) ^ m_Kd[0][2];
    uint32_t s3 = Load(in + 12) ^ m_Kd[0][3];
    for (int r = 1; r < m_nRounds; ++r)
    {
        // The inverse row shift goes the other way, so rows 0 to 3 come from columns s0, s3, s2,
        // s1.
        uint32_t t0 = t.Td[0][s0 >> 24] ^ t.Td[1][(s3 >> 16) & 255] ^ t.Td[2][(s2 >> 8) & 255] ^
                      t.Td[3][s1 & 255] ^ m_Kd[r][0];
        uint32_t t1 = t.Td[0][s1 >> 24] ^ t.Td[1][(s0 >> 16) & 255] ^ t.Td[2][(s3 >> 8) & 255] ^
                      t.Td[3][s2 & 255] ^ m_Kd[r][1];
        uint32_t t2 = t.Td[0][s2 >> 24] ^ t.Td[1][(s1 >> 16) & 255] ^ t.Td[2][(s0 >> 8) & 255] ^
                      t.Td[3][s3 & 255] ^ m_Kd[r][2];
        uint32_t t3 = t.Td[0][s3 >> 24] ^ t.Td[1][(s2 >> 16) & 255] ^ t.Td[2][(s1 >> 8) & 255] ^
                      t.Td[3][s0 & 255] ^ m_Kd[r][3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    const uint32_t* k = m_Kd[m_nRounds];
    Store(Word(t.Si[s0 >> 24], t.Si[(s3 >> 16) & 255], t.Si[(s2 >> 8) & 255], t.Si[s1 & 255]) ^ k[0], out);
    Store(Word(t.Si[s1 >> 24], t.Si[(s0 >> 16) & 255], t.Si[(s3 >> 8) & 255], t.Si[s2 & 255]) ^ k[1],
          out + 4);
    Store(Word(t.Si[s2 >> 24], t.Si[(s1 >> 16) & 255], t.Si[(s0 >> 8) & 255], t.Si[s3 & 255]) ^ k[2],
          out + 8);
    Store(Word(t.Si[s3 >> 24], t.Si[(s2 >> 16) & 255], t.Si[(s1 >> 8) & 255], t.Si[s0 & 255]) ^ k[3],
          out + 12);
}

// Byte-wise rounds for 24- and 32-byte blocks: state[row][column].
void CRijndael::WideEncryptBlock(const char* in, char* out)
{
    const STables& t = Tables();
    const int nc = m_nBlockSize / 4;
    uint8_t st[4][MAX_BLOCK_SIZE / 4], tmp[MAX_BLOCK_SIZE / 4];
    for (int c = 0; c < nc; ++c)
        for (int r = 0; r < 4; ++r)
            st[r][c] = (uint8_t)in[4 * c + r] ^ Byte(m_Ke[0][c], r);
    for (int round = 1; round <= m_nRounds; ++round)
    {
        for (int r = 0; r < 4; ++r)
        {
            // tmp is needed because a row shifted in place would overwrite bytes still to be read.
            // With 8 columns, row 2 shifts by 3, so column 6 takes the byte from column (6 + 3) %
            // 8 = 1.
            for (int c = 0; c < nc; ++c)
                tmp[c] = t.S[st[r][(c + RowShift(nc, r)) % nc]];
            std::memcpy(st[r], tmp, nc);
        }
        if (round < m_nRounds)
        {
            for (int c = 0; c < nc; ++c)
            {
                uint8_t a0 = st[0][c], a1 = st[1][c], a2 = st[2][c], a3 = st[3][c];
                st[0][c] = Mul(a0, 2) ^ Mul(a1, 3) ^ a2 ^ a3;
                st[1][c] = a0 ^ Mul(a1, 2) ^ Mul(a2, 3) ^ a3;
                st[2][c] = a0 ^ a1 ^ Mul(a2, 2) ^ Mul(a3, 3);
                st[3][c] = Mul(a0, 3) ^ a1 ^ a2 ^ Mul(a3, 2);
            }
        }
        for (int c = 0; c < nc; ++c)
            for (int r = 0; r < 4; ++r)
                st[r][c] ^= Byte(m_Ke[round][c], r);
    }
    for (int c = 0; c < nc; ++c)
        for (int r = 0; r < 4; ++r)
            out[4 * c + r] = (char)st[r][c];
}

void CRijndael::WideDecryptBlock(const char* in, char* out)
{
    const STables& t = Tables();
    const int nc = m_nBlockSize / 4;
    uint8_t st[4][MAX_BLOCK_SIZE / 4], tmp[MAX_BLOCK_SIZE / 4];
    for (int c = 0; c < nc; ++c)
        for (int r = 0; r < 4; ++r)
            st[r][c] = (uint8_t)in[4 * c + r] ^ Byte(m_Ke[m_nRounds][c], r);
    // Undoes the rounds from the last to the first; the last round key has already been removed
    // while loading.
    for (int round = m_nRounds - 1; round >= 0; --round)
    {
        for (int r = 0; r < 4; ++r)
        {
            // The shift is on the target index here, which puts each byte back where
            // WideEncryptBlock took it from.
            for (int c = 0; c < nc; ++c)
                tmp[(c + RowShift(nc, r)) % nc] = t.Si[st[r][c]];
            std::memcpy(st[r], tmp, nc);
        }
        for (int c = 0; c < nc; ++c)
            for (int r = 0; r < 4; ++r)
                st[r][c] ^= Byte(m_Ke[round][c], r);
        // The key is removed before the inverse mix, the reverse of encryption, so the plain m_Ke
        // keys fit. Round 0 skips the mix because it pairs with the last encryption round, which
        // had none.
        if (round > 0)
        {
            for (int c = 0; c < nc; ++c)
            {
                uint32_t w = InvMixColumn(Word(st[0][c], st[1][c], st[2][c], st[3][c]));
                for (int r = 0; r < 4; ++r)
                    st[r][c] = Byte(w, r);
            }
        }
    }
    for (int c = 0; c < nc; ++c)
        for (int r = 0; r < 4; ++r)
            out[4 * c + r] = (char)st[r][c];
}

void CRijndael::EncryptBlock(const char* in, char* out)
{
    // Without a key, out is left as it was.
    if (!m_bKeyInit)
        return;
    if (m_nBlockSize == 16)
        DefEncryptBlock(in, out);
    else
        WideEncryptBlock(in, out);
}

void CRijndael::DecryptBlock(const char* in, char* out)
{
    if (!m_bKeyInit)
        return;
    if (m_nBlockSize == 16)
        DefDecryptBlock(in, out);
    else
        WideDecryptBlock(in, out);
}

void CRijndael::Encrypt(const char* in, char* out, unsigned n, int mode)
{
    // The key test must come first: before MakeKey the block size is 0 and the remainder would
    // divide by zero. Rejected input leaves both out and the chain untouched.
    if (!m_bKeyInit || n == 0 || n % (unsigned)m_nBlockSize != 0 || mode < ECB || mode > CFB)
        return;
    const unsigned bs = (unsigned)m_nBlockSize;
    for (unsigned off = 0; off < n; off += bs)
    {
        const char* pIn = in + off;
        char* pOut = out + off;
        if (mode == ECB)
        {
            EncryptBlock(pIn, pOut);
        }
        else if (mode == CBC)
        {
            // CBC mixes the text into the previous ciphertext and enciphers the result in place,
            // so m_chain ends up holding the new ciphertext for the next block.
            XorBlock(m_chain, m_chain, pIn, bs);
            EncryptBlock(m_chain, m_chain);
            std::memcpy(pOut, m_chain, bs);
        }
        else
        {
            // CFB enciphers the previous ciphertext and XORs the text into it; the result is both
            // the output and the next chain block.
            EncryptBlock(m_chain, m_chain);
            XorBlock(m_chain, m_chain, pIn, bs);
            std::memcpy(pOut, m_chain, bs);
        }
    }
}

void CRijndael::DecryptCbc(const char* in, char* out, unsigned n)
{
#ifdef CLIENT_RIJNDAEL_AESNI
    if (m_nBlockSize == 16 && RijndaelUsesAesInstructions())
    {
        // The round keys are big-endian column words: their bytes in memory order are
        // the byte order the instructions take.
        __m128i kd[MAX_ROUNDS + 1];
        // m_Kd already has the reversed order and mixed keys that aesdec expects, so only the byte
        // order changes.
        for (int r = 0; r <= m_nRounds; ++r)
        {
            char bytes[16];
            for (int c = 0; c < 4; ++c)
                Store(m_Kd[r][c], bytes + 4 * c);
            std::memcpy(&kd[r], bytes, 16);
        }
        AesNiDecryptCbc(kd, m_nRounds, in, out, n / 16, m_chain);
        volatile char* p = (volatile char*)kd;
        for (size_t i = 0; i < sizeof(kd); ++i)
            p[i] = 0;
        return;
    }
#endif
    const unsigned bs = (unsigned)m_nBlockSize;
    for (unsigned off = 0; off < n; off += bs)
    {
        // The block is deciphered into the chain's place first: the ciphertext, which in
        // may share with out, becomes the next chain.
        char plain[MAX_BLOCK_SIZE];
        // With a 16-byte block size this line is reached only when the AES instructions are absent
        // or forced off.
        DecryptBlock(in + off, plain);
        XorBlock(plain, plain, m_chain, bs);
        std::memcpy(m_chain, in + off, bs);
        std::memcpy(out + off, plain, bs);
    }
}

void CRijndael::Decrypt(const char* in, char* out, unsigned n, int mode)
{
    if (!m_bKeyInit || n == 0 || n % (unsigned)m_nBlockSize != 0 || mode < ECB || mode > CFB)
        return;
    const unsigned bs = (unsigned)m_nBlockSize;
    if (mode == CBC)
    {
        DecryptCbc(in, out, n);
        return;
    }
    for (unsigned off = 0; off < n; off += bs)
    {
        if (mode == ECB)
        {
            DecryptBlock(in + off, out + off);
            continue;
        }
        char key[MAX_BLOCK_SIZE];
        // CFB uses the forward cipher in both directions, because decryption only has to rebuild
        // the same key stream.
        EncryptBlock(m_chain, key);
        // The ciphertext is saved in the chain before out is written, and the XOR reads that copy,
        // so in and out may be the same buffer.
        std::memcpy(m_chain, in + off, bs);
        XorBlock(out + off, key, m_chain, bs);
    }
}

void CRijndael::Xor(char* buf, const char* data)
{
    if (!m_bKeyInit)
        return;
    XorBlock(buf, buf, data, (unsigned)m_nBlockSize);
}

void CRijndael::ResetChain()
{
    // Needed before an independent message on the same object, and before decrypting what the
    // object has just encrypted in a chained mode.
    std::memcpy(m_chain, m_chain0, sizeof(m_chain));
}

void CRijndael::InitKeyIv(CRijndael& r)
{
    static const char s_keyHex[] = CLIENT_RESOURCE_KEY;
    static const char s_iv[] = CLIENT_RESOURCE_IV;
    // Two digits per key byte plus the terminator; a setting of the wrong length stops the build.
    static_assert(sizeof(s_keyHex) == 2 * kResourceKeyLength + 1, "resource key must be 48 hex digits");
    static_assert(sizeof(s_iv) == kResourceBlockSize + 1, "resource IV must be 16 characters");

    unsigned char key[kResourceKeyLength];
    HexStr2CharStr(s_keyHex, key, kResourceKeyLength);
    r.MakeKey((const char*)key, s_iv, kResourceKeyLength, kResourceBlockSize);
    volatile unsigned char* p = key;
    for (int i = 0; i < kResourceKeyLength; ++i)
        p[i] = 0;
}

void CRijndael::EncryptString(std::string& text, std::string& out)
{
    // text and out must be different strings, since clearing out first would empty the input.
    out.clear();
    const size_t nLen = text.size();
    if (nLen == 0 || nLen > kMaxStringLength)
        return;
    const size_t nRem = nLen % 16;
    // Pads only up to the next multiple of 16. A 20-byte text becomes 32 bytes with 12 bytes of
    // value 12, while a 16-byte text gets no padding.
    const size_t nPadded = nRem == 0 ? nLen : nLen + 16 - nRem;
    char buf[kMaxStringLength + 1];
    std::memcpy(buf, text.data(), nLen);
    for (size_t i = nLen; i < nPadded; ++i)
        buf[i] = (char)(16 - nRem);

    // A new object each time starts the chain at the IV, so the result doesn't depend on earlier
    // calls.
    CRijndael r;
    InitKeyIv(r);
    r.Encrypt(buf, buf, (unsigned)nPadded, CBC);
    char hex[2 * (kMaxStringLength + 1) + 1];
    CharStr2HexStr((const unsigned char*)buf, hex, (int)nPadded);
    out = hex;
}

void CRijndael::PaddingData2Block(std::string text, char* buf)
{
    const size_t nLen = text.size();
    // Between 1 and 16, so the last padded byte tells how many to remove: 20 bytes get 12, and an
    // empty text gets 16.
    const size_t nPad = 16 - nLen % 16;
    std::memcpy(buf, text.data(), nLen);
    std::memset(buf + nLen, (int)nPad, nPad);
    buf[nLen + nPad] = 0;
}

void CRijndael::Char2Hex(unsigned char b, char* out)
{
    static const char s_digits[] = "0123456789ABCDEF";
    out[0] = s_digits[b >> 4];
    out[1] = s_digits[b & 15];
    // Three bytes are written, so out needs room for the terminator as well.
    out[2] = 0;
}

void CRijndael::Hex2Char(const char* two, unsigned char& b)
{
    // Only digits and uppercase A to F count, and the first other character ends the scan: "7x"
    // gives 7 and "x7" gives 0.
    unsigned v = 0;
    for (int i = 0; i < 2; ++i)
    {
        char c = two[i];
        if (c >= '0' && c <= '9')
            v = v * 16 + (unsigned)(c - '0');
        else if (c >= 'A' && c <= 'F')
            v = v * 16 + (unsigned)(c - 'A' + 10);
        else
            break;
    }
    b = (unsigned char)v;
}

void CRijndael::CharStr2HexStr(const unsigned char* in, char* out, int n)
{
    // Covers n = 0. Otherwise each pair overwrites the terminator of the one before, and out must
    // hold 2n + 1 bytes.
    out[0] = 0;
    for (int i = 0; i < n; ++i)
        Char2Hex(in[i], out + 2 * i);
}

void CRijndael::HexStr2CharStr(const char* in, unsigned char* out, int n)
{
    // A text shorter than 2n digits fills the rest with zero rather than reading
    // past its terminator.
    bool bEnded = false;
    for (int i = 0; i < n; ++i)
    {
        if (bEnded)
        {
            out[i] = 0;
            continue;
        }
        Hex2Char(in + 2 * i, out[i]);
        // If the first digit is the terminator, neither Hex2Char nor this test reads the second.
        // An odd last digit still counts: "A" gives 10, then zeros.
        if (in[2 * i] == 0 || in[2 * i + 1] == 0)
            bEnded = true;
    }
}
