#ifndef CLASSES_SUPPORT_MD5_H
#define CLASSES_SUPPORT_MD5_H

#include <cstddef>
#include <cstdint>
#include <string>

// RFC 1321 message digest, used by the login and payment signatures.
//   MD5(strText).toString()  ->  32 lowercase hexadecimal characters
class MD5
{
public:
    MD5();
    explicit MD5(const std::string& strText);
    MD5(const void* pData, size_t nLength);

    // Adds bytes to the message; ignored once the digest has been finished.
    void update(const void* pData, size_t nLength);
    void update(const std::string& strText);

    // Finishes the digest (padding and length); further calls do nothing.
    void finalize();

    // The 16 digest bytes; finishes the digest first when needed.
    const unsigned char* digest();
    std::string toString();

private:
    void transform(const unsigned char* pBlock);

    uint32_t m_state[4];
    uint64_t m_nBytes;
    unsigned char m_buffer[64];
    unsigned char m_digest[16];
    bool m_bFinished;
};

#endif
