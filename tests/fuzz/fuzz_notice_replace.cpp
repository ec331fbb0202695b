// The notices' "^" replacement (server values into a prompt-table text). Input: a
// line of values separated by '\n' bytes up to the first zero byte, then the text.
// Each placeholder takes the next value, those beyond the values vanish, every
// other byte stays in order, and nothing reads past the values.
#include <cstdint>
#include <string>
#include <vector>

#include "Support/Utility.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strInput(reinterpret_cast<const char*>(pData), nSize);
    const size_t nZero = strInput.find('\0');
    const std::string strValues = strInput.substr(0, nZero);
    const std::string strText = nZero == std::string::npos ? std::string() : strInput.substr(nZero + 1);

    std::vector<std::string> vecValues;
    SplitString(strValues, vecValues, '\n');

    const std::string strOut = ReplaceString(strText, vecValues, '^');

    std::string strExpected;
    size_t nNext = 0;
    for (char c : strText)
    {
        if (c != '^')
            strExpected += c;
        else if (nNext < vecValues.size())
            strExpected += vecValues[nNext++];
        else
            ++nNext;
    }
    FUZZ_CHECK(strOut == strExpected);
    return 0;
}
