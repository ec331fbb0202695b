/*
 * Checks the texture cache, sprite sheets and image decoding with files on disk. Pictures are read
 * lazily: the header gives size and format, and pixels are decoded when asked for, so a texture
 * can report a size without holding pixels. Failed loads come back as null or false and leave no
 * entry in the caches. An asynchronous load takes two stages, the loader going idle and then
 * frames that run the callbacks on the main thread.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/WidgetFixture.h"

#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

using namespace engine;

// Adds nothing to the widget fixture but gives these tests a suite name of their own.
class TextureTest : public WidgetFixture
{
};

TEST_F(TextureTest, AsyncLoadsCompleteOnTheMainThreadInRequestOrderEvenAfterAFailure)
{
    TextureCache* pCache = TextureCache::getInstance();
    std::vector<std::string> vecDone;
    std::vector<Texture2D*> vecTextures;
    auto record = [&](const std::string& strName)
    {
        // strName is copied because the caller's temporary string is gone once the request has
        // been made; the two vectors are held by reference and must outlast the callbacks.
        return [&, strName](Texture2D* pTexture)
        {
            vecDone.push_back(strName);
            vecTextures.push_back(pTexture);
        };
    };
    // Two failures and a repeated path are mixed in, to show that a null result neither upsets the
    // order nor drops a callback.
    pCache->addImageAsync("UI/ui_image_kv/missing.png", record("missing"));
    pCache->addImageAsync("UI/ui_image_kv/icon.png", record("icon"));
    pCache->addImageAsync("Font/digits.fnt", record("not a picture"));
    pCache->addImageAsync("UI/ui_image_kv/icon.png", record("icon again"));
    pCache->addImageAsync(TextureCache::EMPTY_IMAGE_KEY, record("empty"));
    // The repeated path and the empty image count as requests of their own.
    EXPECT_EQ(pCache->getPendingAsyncCount(), 5u);

    pCache->waitForLoaderIdle();
    EXPECT_TRUE(vecDone.empty()); // nothing completes outside a frame
    frames(3);
    ASSERT_EQ(vecDone, (std::vector<std::string>{"missing", "icon", "not a picture", "icon again", "empty"}));
    EXPECT_EQ(vecTextures[0], nullptr);
    ASSERT_NE(vecTextures[1], nullptr);
    EXPECT_EQ(vecTextures[1]->getContentSize(), Size(48, 48));
    EXPECT_FALSE(vecTextures[1]->hasPixels()); // size from the header only
    EXPECT_EQ(vecTextures[2], nullptr);
    EXPECT_EQ(vecTextures[3], vecTextures[1]);
    ASSERT_NE(vecTextures[4], nullptr);
    EXPECT_EQ(vecTextures[4]->getPixelsWide(), 2);
    EXPECT_EQ(vecTextures[4]->getPixelsHigh(), 2);
    EXPECT_EQ(pCache->getPendingAsyncCount(), 0u);
}

TEST_F(TextureTest, RemovingUnusedTexturesKeepsTheOnesInUse)
{
    TextureCache* pCache = TextureCache::getInstance();
    Sprite* pSprite = Sprite::create("UI/ui_image_kv/icon.png");
    ASSERT_NE(pSprite, nullptr);
    m_pScene->addChild(pSprite);
    ASSERT_NE(pCache->addImage("UI/ui_image_kv/bar.png"), nullptr);
    ASSERT_NE(pCache->addImage(TextureCache::EMPTY_IMAGE_KEY), nullptr);
    EXPECT_EQ(pCache->addImage("UI/ui_image_kv/none.png"), nullptr);
    // icon, bar and the empty image; the failed load left no entry.
    EXPECT_EQ(pCache->getTextureCount(), 3u);

    // The sprite holds icon.png, while the other two are held by nothing but the cache and go.
    pCache->removeUnusedTextures();
    EXPECT_EQ(pCache->getTextureCount(), 1u);
    EXPECT_EQ(pCache->getTextureForKey("UI/ui_image_kv/icon.png"), pSprite->getTexture());
    EXPECT_EQ(pCache->getTextureForKey("UI/ui_image_kv/bar.png"), nullptr);

    pSprite->removeFromParent();
    // A frame runs between removal and purge, since a sprite that is still alive keeps its texture
    // in use.
    frames(1);
    pCache->removeUnusedTextures();
    EXPECT_EQ(pCache->getTextureCount(), 0u);
}

TEST_F(TextureTest, SpriteSheetLoadReportsSuccessAndUnloadsBySheet)
{
    SpriteFrameCache* pFrames = SpriteFrameCache::getInstance();
    m_res.writeFile("UI/nopicture.plist",
                    "<plist><dict><key>frames</key><dict><key>x.png</key><dict><key>frame</key>"
                    "<string>{{0,0},{1,1}}</string></dict></dict></dict></plist>");
    m_res.writeFile("UI/notxml.plist", "<plist><dict>");

    EXPECT_FALSE(pFrames->addSpriteFramesWithFile("UI/missing.plist"));
    EXPECT_FALSE(pFrames->addSpriteFramesWithFile("UI/notxml.plist"));
    EXPECT_FALSE(pFrames->addSpriteFramesWithFile("UI/nopicture.plist")); // its picture does not exist
    EXPECT_EQ(pFrames->getSpriteFrameCount(), 0u);

    ASSERT_TRUE(pFrames->addSpriteFramesWithFile("UI/ui_image_kv/widgets.plist"));
    EXPECT_EQ(pFrames->getSpriteFrameCount(), 2u); // the frame without a rectangle is skipped
    SpriteFrame* pPressed = pFrames->getSpriteFrameByName("btn_p.png");
    ASSERT_NE(pPressed, nullptr);
    // The second half of the 80 x 80 sheet, rows 40 to 79.
    EXPECT_EQ(pPressed->getRect(), Rect(0, 40, 80, 40));
    EXPECT_EQ(pPressed->getOriginalSize(), Size(80, 40));
    EXPECT_EQ(pPressed->getTexture()->getContentSize(), Size(80, 80));

    // Cut from the sheet's texture but added by hand, so unloading by the sheet's file has to
    // leave it in place.
    pFrames->addSpriteFrame(SpriteFrame::createWithTexture(pPressed->getTexture(), Rect(0, 0, 1, 1)),
                            "own.png");
    pFrames->removeSpriteFramesFromFile("UI/ui_image_kv/widgets.plist");
    EXPECT_EQ(pFrames->getSpriteFrameByName("btn_n.png"), nullptr);
    EXPECT_NE(pFrames->getSpriteFrameByName("own.png"), nullptr);
    EXPECT_FALSE(pFrames->isSpriteFramesWithFileLoaded("UI/ui_image_kv/widgets.plist"));
}

TEST_F(TextureTest, PicturesHaveHeaderSizesAndPixelsOnlyOnDemand)
{
    writePng("a.png", 3, 2, 255, 0, 0, 255);
    writePng("b.png", 2, 2, 0, 0, 255, 128);
    writePng("tall.png", 2, 5);
    Image* pA = Image::create();
    Image* pB = Image::create();
    Image* pTall = Image::create();
    ASSERT_TRUE(pA->initWithImageFile("a.png"));
    ASSERT_TRUE(pB->initWithImageFile("b.png"));
    ASSERT_TRUE(pTall->initWithImageFile("tall.png"));
    EXPECT_EQ(pA->getWidth(), 3);
    EXPECT_EQ(pA->getHeight(), 2);
    EXPECT_EQ(pA->getRenderFormat(), PixelFormat::RGBA8888);
    EXPECT_FALSE(pA->hasDecodedPixels());
    EXPECT_FALSE(Image::create()->initWithImageFile("Font/digits.fnt"));

    // Joined side by side: every row is a's row, b's row, a's row.
    Image* pJoined = Image::joinSideBySide({pA, pB, pA}, Texture2D::getMaxTextureSize());
    ASSERT_NE(pJoined, nullptr);
    EXPECT_EQ(pJoined->getWidth(), 8);
    EXPECT_EQ(pJoined->getHeight(), 2);
    // The widths add up to 3 + 2 + 3 = 8: a fills columns 0 to 2, b columns 3 and 4, and a again 5
    // to 7. At 4 bytes a pixel the second row starts at byte 32.
    const unsigned char* pRow = pJoined->getData() + 8 * 4; // second row
    // Columns 2 and 3, across the seam from a to b. The blue of b stays 255 beside an alpha of
    // 128, so colours are not multiplied by alpha.
    EXPECT_EQ(std::vector<unsigned char>(pRow + 2 * 4, pRow + 4 * 4),
              (std::vector<unsigned char>{255, 0, 0, 255, 0, 0, 255, 128}));
    EXPECT_EQ(std::vector<unsigned char>(pRow + 7 * 4, pRow + 8 * 4),
              (std::vector<unsigned char>{255, 0, 0, 255}));
    EXPECT_EQ(Image::joinSideBySide({pA, pTall}, 4096), nullptr); // heights differ
    EXPECT_EQ(Image::joinSideBySide({pA, pB, pA}, 7), nullptr);   // wider than the device allows
    EXPECT_EQ(Image::joinSideBySide({pA, nullptr}, 4096), nullptr);

    // Saved as PNG and read back.
    ASSERT_TRUE(pJoined->saveToFile("joined.png"));
    Image* pBack = Image::create();
    ASSERT_TRUE(pBack->initWithImageFile(m_data.sub("joined.png")));
    EXPECT_EQ(pBack->getWidth(), 8);
    ASSERT_EQ(pBack->getDataLen(), pJoined->getDataLen());
    // PNG is lossless, so the bytes must match, the half-transparent pixels included.
    EXPECT_EQ(std::vector<unsigned char>(pBack->getData(), pBack->getData() + pBack->getDataLen()),
              std::vector<unsigned char>(pJoined->getData(), pJoined->getData() + pJoined->getDataLen()));
}

TEST_F(TextureTest, CorruptPngHeadersAreRefused)
{
    std::vector<unsigned char> vecPng;
    {
        unsigned char pixel[4] = {1, 2, 3, 4};
        vecPng = Image::encodePng(pixel, 1, 1);
    }
    // The 8 bytes of the signature and the 25 of the IHDR chunk make 33, so this ensures that the
    // offsets below lie inside the vector.
    ASSERT_GT(vecPng.size(), 33u);
    struct Case
    {
        const char* pszWhat;
        std::size_t nOffset;
        unsigned char cValue;
    };
    // PNG stores the width big-endian in bytes 16 to 19 and the height in 20 to 23. Byte 19 set to
    // 0 turns the width of 1 into 0, and 0x7f in byte 20 makes the height 0x7f000001. Byte 25 is
    // the colour type, for which PNG defines 0, 2, 3, 4 and 6.
    const Case cases[] = {
        {"signature", 1, 'X'},
        {"zero width", 19, 0},
        {"huge height", 20, 0x7f},
        {"unknown colour type", 25, 5},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> vecBad = vecPng;
        vecBad[c.nOffset] = c.cValue;
        Image image;
        EXPECT_FALSE(image.initWithImageData(vecBad.data(), vecBad.size())) << c.pszWhat;
    }
    Image truncated;
    // 20 bytes end right after the width, inside the header.
    EXPECT_FALSE(truncated.initWithImageData(vecPng.data(), 20));
    // A header that reads well over a body that does not decodes to nothing.
    std::vector<unsigned char> vecCut(vecPng.begin(), vecPng.begin() + 40);
    Image cut;
    // 33 bytes of header and 7 of the next chunk are enough here, because init does not decode;
    // the failure shows when getData asks for pixels.
    ASSERT_TRUE(cut.initWithImageData(vecCut.data(), vecCut.size()));
    EXPECT_EQ(cut.getData(), nullptr);
}
