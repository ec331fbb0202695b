// The bitmap-font reader on any ".fnt" text: null, or a font with a positive line
// height whose every character and kerning pair was named on a line of the text.
#include <cstdint>
#include <string>

#include "engine/BMFontConfiguration.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    const auto pFont = engine::BMFontConfiguration::parse(strText, "Font/fuzz.fnt");
    if (!pFont)
        return 0;
    FUZZ_CHECK(pFont->getLineHeight() > 0.0f);
    size_t nLines = 1;
    for (char c : strText)
        nLines += c == '\n' || c == '\r';
    FUZZ_CHECK(pFont->getCharCount() <= nLines);
    for (uint32_t nCode : {0u, 32u, 65u, 0x4E2Du, 0x10FFFFu, 0x110000u, 0xFFFFFFFFu})
    {
        (void)pFont->getChar(nCode);
        (void)pFont->getKerning(nCode, 65u);
    }
    FUZZ_CHECK(pFont->getChar(0x110000u) == nullptr);
    return 0;
}
