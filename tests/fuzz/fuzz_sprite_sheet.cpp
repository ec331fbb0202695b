// The sprite-sheet reader on any sheet file (its picture is a real PNG beside it):
// refused, or frames only under names the sheet's frames dictionary holds, each with
// a rectangle of non-negative size; removing the sheet removes them all.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::vector<unsigned char> pixels(64 * 32 * 4, 0x80);
    const std::vector<unsigned char> png = engine::Image::encodePng(pixels.data(), 64, 32);
    FUZZ_CHECK(!png.empty());
    CFuzzFolder::Write("sheet.png", png.data(), png.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFuzzFolder::Write("fuzz.plist", pData, nSize);
    engine::SpriteFrameCache* pCache = engine::SpriteFrameCache::getInstance();
    const bool bLoaded = pCache->addSpriteFramesWithFile("fuzz.plist", "sheet.png");
    if (!bLoaded)
    {
        FUZZ_CHECK(pCache->getSpriteFrameCount() == 0);
    }
    else
    {
        const engine::PlistValue root =
            engine::PropertyList::parse(std::string(reinterpret_cast<const char*>(pData), nSize));
        std::set<std::string> named;
        for (const std::string& strName : root["frames"].getKeys())
        {
            const engine::SpriteFrame* pFrame = pCache->getSpriteFrameByName(strName);
            if (!pFrame)
                continue;
            named.insert(strName);
            FUZZ_CHECK(pFrame->getRect().size.width >= 0 && pFrame->getRect().size.height >= 0);
        }
        FUZZ_CHECK(named.size() == pCache->getSpriteFrameCount());
        pCache->removeSpriteFramesFromFile("fuzz.plist");
        FUZZ_CHECK(pCache->getSpriteFrameCount() == 0 && !pCache->isSpriteFramesWithFileLoaded("fuzz.plist"));
    }
    engine::SpriteFrameCache::destroyInstance();
    return 0;
}
