// The checked formatter on any row with any arguments: a refused row gives "",
// an accepted one is the same text under any byte limit, cut only at a UTF-8
// character boundary, and a row with no arguments comes back as it stands.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Support/FormatArg.h"
#include "Support/TextFormat.h"
#include "fuzz/FuzzCheck.h"

// Input, front to back (bytes past the end read as 0):
//   argument count (mod 9), then per argument a kind byte (mod 9) and its value:
//   0 int, 1 unsigned, 2 long long, 3 unsigned long long, 4 double (its bits),
//   5 short, 6 unsigned char, 7 bool (1 byte), 8 text (length byte, bytes);
//   2 bytes of byte limit (little-endian, 0xFFFF for none); the rest is the row.
namespace
{
class CInput
{
public:
    CInput(const uint8_t* p, size_t n)
        : m_p(p)
        , m_n(n)
    {
    }

    template <typename T>
    T Take()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (size_t i = 0; i < sizeof(T) && m_nPos < m_n; ++i)
            bytes[i] = m_p[m_nPos++];
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    std::string TakeText(size_t nLength)
    {
        const size_t nTake = nLength < m_n - m_nPos ? nLength : m_n - m_nPos;
        std::string str(reinterpret_cast<const char*>(m_p + m_nPos), nTake);
        m_nPos += nTake;
        return str;
    }
    std::string Rest() { return TakeText(m_n - m_nPos); }

private:
    const uint8_t* m_p;
    size_t m_n;
    size_t m_nPos = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CInput input(pData, nSize);
    // Texts are held by pointer: keep them alive beside the arguments.
    std::vector<std::string> texts;
    texts.reserve(8);
    CFormatArgs args;
    const int nArgs = input.Take<uint8_t>() % 9;
    for (int i = 0; i < nArgs; ++i)
    {
        switch (input.Take<uint8_t>() % 9)
        {
            case 0:
                args.emplace_back(input.Take<int>());
                break;
            case 1:
                args.emplace_back(input.Take<unsigned int>());
                break;
            case 2:
                args.emplace_back(input.Take<long long>());
                break;
            case 3:
                args.emplace_back(input.Take<unsigned long long>());
                break;
            case 4:
                args.emplace_back(input.Take<double>());
                break;
            case 5:
                args.emplace_back(input.Take<short>());
                break;
            case 6:
                args.emplace_back(input.Take<unsigned char>());
                break;
            case 7:
                args.emplace_back((input.Take<uint8_t>() & 1) != 0);
                break;
            default:
                texts.push_back(input.TakeText(input.Take<uint8_t>()));
                args.emplace_back(texts.back());
                break;
        }
    }
    const uint16_t nLimitField = input.Take<uint16_t>();
    const size_t nLimit = nLimitField == 0xFFFF ? CTextFormat::NO_LIMIT : nLimitField;
    const std::string strRow = input.Rest();

    std::string strFull;
    const bool bOk = CTextFormat::TryFormat(strRow, args, strFull);
    if (!bOk)
    {
        FUZZ_CHECK(strFull.empty() && !args.empty());
        return 0;
    }
    if (args.empty())
        FUZZ_CHECK(strFull == strRow);

    std::string strCut;
    FUZZ_CHECK(CTextFormat::TryFormat(strRow, args, strCut, nLimit));
    FUZZ_CHECK(strCut.size() <= nLimit);
    FUZZ_CHECK(strCut.size() == CTextFormat::Utf8CutLength(strFull.data(), strFull.size(), nLimit));
    FUZZ_CHECK(strFull.compare(0, strCut.size(), strCut) == 0);
    // Bytes within the limit are dropped only when they start a character that
    // the limit would cut: a lead byte and its continuation bytes, too few of them.
    const size_t nKept = strCut.size();
    const size_t nRoom = nLimit < strFull.size() ? nLimit : strFull.size();
    if (nKept < nRoom)
    {
        const unsigned char cLead = static_cast<unsigned char>(strFull[nKept]);
        const size_t nSeq = cLead >= 0xF0 && cLead < 0xF8   ? 4
                            : cLead >= 0xE0 && cLead < 0xF0 ? 3
                            : cLead >= 0xC0 && cLead < 0xE0 ? 2
                                                            : 1;
        FUZZ_CHECK(nKept + nSeq > nLimit);
        for (size_t i = nKept + 1; i < nRoom; ++i)
            FUZZ_CHECK((static_cast<unsigned char>(strFull[i]) & 0xC0) == 0x80);
    }
    return 0;
}
