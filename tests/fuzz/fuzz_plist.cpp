// The property-list reader (sheets, particle files) on any text: refused text
// gives an empty value; a value it gives can be walked whole, every value read as
// every type, and every key of a dictionary finds its entry.
#include <cstdint>
#include <string>

#include "engine/PropertyList.h"
#include "fuzz/FuzzCheck.h"

namespace
{
void Walk(const engine::PlistValue& value, int nDepth)
{
    FUZZ_CHECK(nDepth < 10000);
    (void)value.asString();
    (void)value.asInt();
    (void)value.asFloat();
    (void)value.asBool();
    if (value.isDict())
    {
        for (const std::string& strKey : value.getKeys())
        {
            FUZZ_CHECK(value.hasKey(strKey));
            Walk(value[strKey], nDepth + 1);
        }
    }
    for (const engine::PlistValue& item : value.getItems())
        Walk(item, nDepth + 1);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    bool bOk = true;
    const engine::PlistValue root = engine::PropertyList::parse(strText, &bOk);
    if (!bOk)
    {
        FUZZ_CHECK(root.isNull());
        return 0;
    }
    Walk(root, 0);
    return 0;
}
