// The body codec read the way reply functions read it. The input is a small
// program followed by the body: byte 0 is the number of steps, the next bytes the
// steps, the rest the body. Each step pops one field (a fixed-size value, a text
// or an int array into a buffer of a given capacity, or a list whose count comes
// from the body and is bounded by the bytes that remain) and is checked against
// the body's bytes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "fuzz/FuzzCheck.h"

namespace
{
const size_t kMaxSteps = 32;

unsigned long long LittleEndian(const unsigned char* p, unsigned nBytes)
{
    unsigned long long n = 0;
    for (unsigned i = 0; i < nBytes; ++i)
        n |= static_cast<unsigned long long>(p[i]) << (8 * i);
    return n;
}

class CBodyReader
{
public:
    CBodyReader(const unsigned char* pBody, unsigned short nLength)
        : m_pBody(pBody)
        , m_pack(const_cast<unsigned char*>(pBody), nLength)
    {
        FUZZ_CHECK(!m_pack.IsWriter());
    }

    template <typename T>
    void PopValue()
    {
        const unsigned short nPos = m_pack.GetPos();
        const unsigned short nRemain = m_pack.GetRemain();
        const T value = m_pack.Pop<T>();
        if (nRemain < sizeof(T))
        {
            FUZZ_CHECK(value == 0 && m_pack.GetPos() == nPos && m_pack.IsShort());
            return;
        }
        FUZZ_CHECK(m_pack.GetPos() == nPos + sizeof(T));
        FUZZ_CHECK(value == static_cast<T>(LittleEndian(m_pBody + nPos, sizeof(T))));
    }

    void StreamInt()
    {
        const unsigned short nPos = m_pack.GetPos();
        int nValue = 0x5A5A5A5A;
        m_pack >> nValue;
        if (m_pack.GetPos() == nPos)
            FUZZ_CHECK(nValue == 0x5A5A5A5A && m_pack.IsShort());
        else
            FUZZ_CHECK(m_pack.GetPos() == nPos + 4);
    }

    // A text into a buffer of exactly nCapacity bytes (an overrun is an ASan report).
    bool PopText(unsigned short nCapacity)
    {
        std::unique_ptr<char[]> pText(new char[nCapacity]);
        std::memset(pText.get(), 0x7F, nCapacity);
        const unsigned short nPos = m_pack.GetPos();
        const unsigned short nRemain = m_pack.GetRemain();
        const bool bOk = m_pack.PopDynamic<char>(pText.get(), nCapacity);
        if (!bOk)
        {
            FUZZ_CHECK(!m_pack.IsOk());
            FUZZ_CHECK(m_pack.GetPos() == (nRemain < 2 ? nPos : nPos + 2));
            FUZZ_CHECK(pText[0] == 0x7F);
            return false;
        }
        const unsigned nCount = static_cast<unsigned>(LittleEndian(m_pBody + nPos, 2));
        FUZZ_CHECK(nCount <= nCapacity && m_pack.GetPos() == nPos + 2 + nCount);
        FUZZ_CHECK(std::memcmp(pText.get(), m_pBody + nPos + 2, nCount) == 0);
        // A text a caller can use as a C string.
        FUZZ_CHECK(std::memchr(pText.get(), 0, nCapacity) != nullptr);
        return true;
    }

    // An int array into a buffer that just covers nCapacity bytes.
    bool PopInts(unsigned short nCapacity)
    {
        std::unique_ptr<int[]> pInts(new int[(nCapacity + 3u) / 4 + 1]);
        const unsigned short nPos = m_pack.GetPos();
        const unsigned short nRemain = m_pack.GetRemain();
        const bool bOk = m_pack.PopDynamic<int>(pInts.get(), nCapacity);
        if (!bOk)
        {
            FUZZ_CHECK(!m_pack.IsOk());
            FUZZ_CHECK(m_pack.GetPos() == (nRemain < 2 ? nPos : nPos + 2));
            return false;
        }
        const unsigned nCount = static_cast<unsigned>(LittleEndian(m_pBody + nPos, 2));
        FUZZ_CHECK(nCount % 4 == 0 && nCount <= nCapacity && m_pack.GetPos() == nPos + 2 + nCount);
        for (unsigned i = 0; i < nCount / 4; ++i)
            FUZZ_CHECK(pInts[i] == static_cast<int>(LittleEndian(m_pBody + nPos + 2 + 4 * i, 4)));
        return true;
    }

    // A list as reply functions read one: a count from the body, refused when the
    // records could not fit in what remains, then the records while the body is whole.
    template <typename TCount>
    void PopList(unsigned nRecordBytes, unsigned short nTextCapacity)
    {
        const long long nCount = m_pack.Pop<TCount>();
        if (!m_pack.IsOk() || nCount < 0 || nCount > m_pack.GetRemain() / nRecordBytes)
            return;
        for (long long i = 0; i < nCount && m_pack.IsOk(); ++i)
        {
            PopValue<int>();
            PopValue<unsigned long long>();
            PopText(nTextCapacity);
        }
    }

    void Step(unsigned char byStep)
    {
        const unsigned short nBefore = m_pack.GetPos();
        const unsigned nParam = byStep >> 4;
        switch (byStep & 0x0F)
        {
            case 0:
                PopValue<unsigned char>();
                break;
            case 1:
                PopValue<unsigned short>();
                break;
            case 2:
                PopValue<int>();
                break;
            case 3:
                PopValue<unsigned int>();
                break;
            case 4:
                PopValue<unsigned long long>();
                break;
            case 5:
                PopValue<long long>();
                break;
            case 6:
                PopValue<signed char>();
                break;
            case 7:
                PopValue<short>();
                break;
            case 8:
                StreamInt();
                break;
            case 9:
                PopText(static_cast<unsigned short>((nParam + 1) * 16));
                break;
            case 10:
                PopText(static_cast<unsigned short>(nParam + 1));
                break;
            case 11:
                PopInts(static_cast<unsigned short>(nParam * 16));
                break;
            case 12:
                PopList<int>(14, 32);
                break;
            case 13:
                PopList<unsigned short>(14, static_cast<unsigned short>(nParam + 1));
                break;
            default:
                PopInts(static_cast<unsigned short>(nParam * 4 + 1));
                break;
        }
        FUZZ_CHECK(m_pack.GetPos() >= nBefore && m_pack.GetPos() <= m_pack.GetLength());
        FUZZ_CHECK(m_pack.GetRemain() == m_pack.GetLength() - m_pack.GetPos());
    }

private:
    const unsigned char* m_pBody;
    _SDynamicNetPackage m_pack;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const size_t nSteps = (pData[0] % (kMaxSteps + 1)) < nSize - 1 ? pData[0] % (kMaxSteps + 1) : nSize - 1;
    const uint8_t* pSteps = pData + 1;
    size_t nBody = nSize - 1 - nSteps;
    if (nBody > 0xFFFF)
        nBody = 0xFFFF;
    // Reply functions never read an empty body; a one-byte allocation keeps the
    // reader a reader (a null pointer would make a writer).
    std::unique_ptr<unsigned char[]> pBody(new unsigned char[nBody ? nBody : 1]);
    std::memcpy(pBody.get(), pSteps + nSteps, nBody);
    CBodyReader reader(pBody.get(), static_cast<unsigned short>(nBody));
    for (size_t i = 0; i < nSteps; ++i)
        reader.Step(pSteps[i]);
    return 0;
}
