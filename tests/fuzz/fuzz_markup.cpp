// The rich-text markup (server text: notices and chat) on any text. Every element is a
// text element of the rich-text font at a size of 1 to 100, never with more text than the
// input holds; an empty text gives none and reports false. The elements are released with
// the frame's pool.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/PoolManager.h"
#include "engine/RichText.h"

#include "UI/framework/UIToolHelper.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    CUIToolHelper helper;
    std::vector<engine::RichElement*> vecElements;
    const bool bTaken = helper.GetFinalText(strText, vecElements);
    FUZZ_CHECK(bTaken == !strText.empty());
    if (strText.empty())
        FUZZ_CHECK(vecElements.empty());
    size_t nTextBytes = 0;
    for (engine::RichElement* pElement : vecElements)
    {
        auto* pText = dynamic_cast<engine::RichElementText*>(pElement);
        FUZZ_CHECK(pText != nullptr);
        FUZZ_CHECK(pText->getFontSize() >= CUIToolHelper::MIN_FONT_SIZE &&
                   pText->getFontSize() <= CUIToolHelper::MAX_FONT_SIZE);
        nTextBytes += pText->getText().size();
    }
    FUZZ_CHECK(nTextBytes <= strText.size());
    engine::PoolManager::getInstance()->drain();
    return 0;
}
