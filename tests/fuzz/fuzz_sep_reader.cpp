// The list-cell tokenizer on any zero-terminated text and separator: the items
// it hands out, joined by the separator, are the text again (items longer than
// its buffer cut to 199 bytes), and it always ends.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Support/FxSepReader.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    const char cSeparator = static_cast<char>(pData[0]);
    // The text as a cell holds it: up to the first zero byte, in an exact copy.
    std::vector<char> text(pData + 1, pData + nSize);
    text.push_back('\0');
    const size_t nText = std::strlen(text.data());

    // Reference cut: items between separators; a separator at the very end adds none.
    std::vector<std::string> expected;
    if (nText > 0)
    {
        std::string strItem;
        for (size_t i = 0; i < nText; ++i)
        {
            if (text[i] == cSeparator)
            {
                expected.push_back(strItem);
                strItem.clear();
            }
            else
            {
                strItem += text[i];
            }
        }
        if (text[nText - 1] != cSeparator)
            expected.push_back(strItem);
    }

    CFxSepReader reader(text.data(), cSeparator);
    size_t nItems = 0;
    while (!reader.SepEnd())
    {
        FUZZ_CHECK(nItems < expected.size());
        const char* szItem = reader.GetCurItem();
        const size_t nLen = strnlen(szItem, CFxSepReader::ITEM_BUFFER_SIZE);
        FUZZ_CHECK(nLen < static_cast<size_t>(CFxSepReader::ITEM_BUFFER_SIZE));
        const std::string& strWant = expected[nItems];
        const size_t nWant = strWant.size() < CFxSepReader::ITEM_BUFFER_SIZE - 1
                                 ? strWant.size()
                                 : CFxSepReader::ITEM_BUFFER_SIZE - 1;
        FUZZ_CHECK(nLen == nWant && std::memcmp(szItem, strWant.data(), nLen) == 0);
        reader.SepAdd();
        ++nItems;
    }
    FUZZ_CHECK(nItems == expected.size());
    // Past the end it stays at the end.
    reader.SepAdd();
    FUZZ_CHECK(reader.SepEnd() && reader.GetCurItem()[0] == '\0');
    return 0;
}
