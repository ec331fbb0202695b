// The hot update's version parser on any two texts (split at the first line feed):
// every text gives exactly four numbers, the numbers of its four dot-separated parts
// or four zeros, and no version is "bigger" than itself.
#include <cstdint>
#include <string>
#include <vector>

#include "Support/Utility.h"
#include "fuzz/FuzzCheck.h"
#include "game/UpdateResources.h"

namespace
{
void CheckVersion(const std::string& strText)
{
    std::vector<int> numbers{7};
    CUpdateResources::GetInstance()->AnalysisVersion(strText, numbers);
    FUZZ_CHECK(numbers.size() == 5 && numbers[0] == 7);
    std::vector<std::string> parts;
    SplitString(strText, parts, '.');
    for (size_t i = 0; i < 4; ++i)
        FUZZ_CHECK(numbers[i + 1] == (parts.size() == 4 ? StringToInt(parts[i]) : 0));
    FUZZ_CHECK(!CUpdateResources::GetInstance()->WhoBig(strText, strText));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strInput(reinterpret_cast<const char*>(pData), nSize);
    const size_t nBreak = strInput.find('\n');
    const std::string strA = strInput.substr(0, nBreak);
    const std::string strB = nBreak == std::string::npos ? std::string() : strInput.substr(nBreak + 1);
    CheckVersion(strA);
    CheckVersion(strB);
    (void)CUpdateResources::GetInstance()->WhoBig(strA, strB);
    return 0;
}
