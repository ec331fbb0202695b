// The account service's reply readers of login strategy 1 on any body: the register and
// guest replies (a decimal code) and the password change's JSON reply. The first byte picks
// the reader, the rest is the body. Only "1" (and, for a guest, "301") is accepted; a
// password change is accepted only for a JSON object whose "result" text reads as 1.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <rapidjson/document.h>

#include "fuzz/FuzzCheck.h"
#include "login/TavruneStrategy.h"

namespace
{
long Code(const char* szText)
{
    return std::strtol(szText, nullptr, 10);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const std::string strBody(reinterpret_cast<const char*>(pData) + 1, nSize - 1);
    CTavruneStrategy strategy;
    const long nCode = Code(strBody.c_str());
    switch (pData[0] % 3)
    {
        case 0:
            FUZZ_CHECK(strategy.RegisterBack(strBody) == (!strBody.empty() && nCode == 1));
            break;
        case 1:
            FUZZ_CHECK(strategy.AnonymityLoginBack(strBody) ==
                       (!strBody.empty() && (nCode == 1 || nCode == 301)));
            break;
        default:
        {
            const bool bTaken = strategy.ModifyPasswordBack(strBody);
            rapidjson::Document doc;
            doc.Parse(strBody.c_str(), strBody.size());
            const bool bObject = !doc.HasParseError() && doc.IsObject();
            if (bTaken)
            {
                FUZZ_CHECK(bObject && doc.HasMember("result") && doc["result"].IsString() &&
                           Code(doc["result"].GetString()) == 1);
            }
            break;
        }
    }
    return 0;
}
