#ifndef CLIENT_SUPPORT_RIJNDAEL_H
#define CLIENT_SUPPORT_RIJNDAEL_H

#include <cstdint>
#include <string>

// The Rijndael block cipher with 16-, 24- or 32-byte keys and blocks. With
// 16-byte blocks it is AES; that case runs on lookup tables, the wider blocks
// on a plain byte-wise round function. CBC decryption of 16-byte blocks uses the
// processor's AES instructions where RijndaelUsesAesInstructions() says so; the
// results are the same either way.
class CRijndael
{
public:
    enum
    {
        ECB = 0,
        CBC = 1,
        CFB = 2
    };
    enum
    {
        MAX_BLOCK_SIZE = 32,
        MAX_ROUNDS = 14
    };

    CRijndael();
    virtual ~CRijndael();

    // Lengths in bytes, each 16, 24 or 32; anything else leaves the cipher as it
    // was. chain (blockSize bytes) becomes the initial and current chain block.
    void MakeKey(const char* key, const char* chain, int keyLength = 16, int blockSize = 16);

    void EncryptBlock(const char* in, char* out);
    void DecryptBlock(const char* in, char* out);

    // n must be a non-zero multiple of the block size; the chain block carries
    // over between calls. in and out may be the same buffer.
    void Encrypt(const char* in, char* out, unsigned n, int mode = ECB);
    void Decrypt(const char* in, char* out, unsigned n, int mode = ECB);

    // buf ^= data over one block.
    void Xor(char* buf, const char* data);

    // Restores the current chain block to the initial one.
    void ResetChain();

    bool IsInitialized() const { return m_bKeyInit; }
    int GetKeyLength() const { return m_nKeyLength; }
    int GetBlockSize() const { return m_nBlockSize; }
    int GetRounds() const { return m_nRounds; }

    // Keys r with the resource key and IV of the build settings (AES-192, 16-byte blocks).
    static void InitKeyIv(CRijndael& r);

    // Uppercase hexadecimal of the CBC ciphertext of text under the built-in key.
    // Texts longer than 143 bytes give an empty result.
    static void EncryptString(std::string& text, std::string& out);

    // Copies text into buf and pads it with 16 - (length mod 16) bytes of that
    // value (a full block when already aligned), then a terminator. buf must hold
    // text.size() + 17 bytes.
    static void PaddingData2Block(std::string text, char* buf);

    static void Char2Hex(unsigned char b, char* out);
    static void Hex2Char(const char* two, unsigned char& b);
    static void CharStr2HexStr(const unsigned char* in, char* out, int n);
    static void HexStr2CharStr(const char* in, unsigned char* out, int n);

private:
    void DefEncryptBlock(const char* in, char* out);
    void DefDecryptBlock(const char* in, char* out);
    void WideEncryptBlock(const char* in, char* out);
    void WideDecryptBlock(const char* in, char* out);
    void DecryptCbc(const char* in, char* out, unsigned n);

    bool m_bKeyInit;
    int m_nKeyLength;
    int m_nBlockSize;
    int m_nRounds;
    // Round keys as big-endian column words, MAX_BLOCK_SIZE / 4 columns per round.
    uint32_t m_Ke[MAX_ROUNDS + 1][MAX_BLOCK_SIZE / 4];
    uint32_t m_Kd[MAX_ROUNDS + 1][MAX_BLOCK_SIZE / 4];
    char m_chain0[MAX_BLOCK_SIZE];
    char m_chain[MAX_BLOCK_SIZE];
};

// Whether CBC decryption of 16-byte blocks runs on the processor's AES instructions:
// true on x86-64 processors that have them, unless forced off. Tests and benchmarks
// force the table path to compare the two.
bool RijndaelUsesAesInstructions();
void RijndaelForceTablePath(bool bForce);

#endif
