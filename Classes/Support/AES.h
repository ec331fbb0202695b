#ifndef CLIENT_SUPPORT_AES_H
#define CLIENT_SUPPORT_AES_H

#include <string>
#include <vector>

class CRijndael;

// Marked resource files: a 21-character mark, the payload length as u32
// little-endian, then the payload. The payload is the FastLZ compression of the
// AES-192-CBC ciphertext of the padded content followed by as many zero bytes.
//
// Every operation that returns a buffer returns one made with new[]; the caller
// delete[]s it. Each enciphering or deciphering makes its own CRijndael keyed
// with the built-in resource key and IV, or with the ones given to SetKeyIv.
class AES
{
public:
    AES();
    virtual ~AES();

    // Uses the given key (48 hex digits, either case) and IV (16 characters) in
    // place of the built-in ones. A malformed pair changes nothing.
    bool SetKeyIv(const std::string& strKeyHex, const std::string& strIv);

    // Reading side, in the order the file access runs them.
    bool IsMarkFile(const char* data, long len) const;
    char* SubtractMark(const char* data, long len, long& outLen) const;
    char* Decompress(const char* data, int len, long& outLen) const;
    char* Decrypt(const char* data, long len, long& outLen) const;

    // Writing side (tools only).
    char* Encrypt(const char* data, long len, long& outLen) const;
    char* Compress(const char* data, int len, long& outLen) const;
    char* AppendMark(const char* data, long len, long& outLen) const;

    // Whole-file decode: a marked file is replaced by its content, anything else
    // is left as it is. Returns false, with data emptied, when a marked file
    // cannot be decoded.
    bool DecodeData(std::vector<unsigned char>& data) const;

    // Whole-file encode (Encrypt, Compress, AppendMark). Empty content is refused:
    // it could not be told apart from one block of padding when read back.
    bool EncodeData(std::vector<unsigned char>& data) const;

    // The decode hook of the engine's whole-file read, with the built-in key and IV.
    static bool DecodeResource(std::vector<unsigned char>& data);

    static void Char2Hex(unsigned char b, char* out);
    static void Hex2Char(const char* two, unsigned char& b);
    static void CharStr2HexStr(const unsigned char* in, char* out, int n);
    static void HexStr2CharStr(const char* in, unsigned char* out, int n);

    enum
    {
        MARK_LENGTH = 21,
        HEADER_LENGTH = 25
    };

private:
    void MakeCipher(CRijndael& r) const;

    std::string m_strMark;
    bool m_bOwnKey;
    unsigned char m_key[24];
    char m_iv[16];
};

#endif
