/*
 * Builds and tears down a running scene for widget tests and offers small helpers to step it and
 * read its pictures. StartScene brings up the director, the battle fixture, the search paths and
 * the screen manager, in that order, and TearDown undoes this down to the engine's singletons.
 * Tests write pictures into m_res, advance time with Frames, and read the result through Shown,
 * Picture and ShownPicture.
 */
#include "support/WidgetSceneFixture.h"

#include "support/BattleSceneFixture.h"

#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include "UI/cards/CardUI.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/cards/EquipHeadBig.h"
#include "UI/cards/EquipHeadSmall.h"
#include "UI/cards/FightHeadUI.h"
#include "UI/framework/UIManager.h"

namespace testsupport
{

void WidgetSceneTest::StartScene(const std::vector<std::string>& vExtraSearchPaths)
{
    m_pScene = StartDirector();
    BattleTest::SetUp();
    engine::FileUtils* pFiles = engine::FileUtils::getInstance();
    pFiles->setResourceRoot(m_res.path());
    // The test's own folder goes first, so a picture written with WritePng wins over one of the
    // same name in the extra folders.
    std::vector<std::string> vPaths{m_res.path()};
    vPaths.insert(vPaths.end(), vExtraSearchPaths.begin(), vExtraSearchPaths.end());
    pFiles->setSearchPaths(vPaths);
    CUIManager::m_pInstance = new CUIManager();
    engine::Layout* pMain = engine::Layout::create();
    pMain->setContentSize(engine::Size(640, 960));
    m_pScene->addChild(pMain);
    CUIManager::m_pInstance->SetMainLayer(pMain);
    TickManagersEachFrame(this);
}

void WidgetSceneTest::TearDown()
{
    // The scheduler belongs to the director and knows this fixture by its address, so the fixture
    // is taken off it before either of them goes away.
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    BattleTest::TearDown();
    CCardUI::ReleaseTemplate();
    CCardWholeBodyUI::ReleaseTemplate();
    CEquipHeadBig::ReleaseTemplate();
    CEquipHeadSmall::ReleaseTemplate();
    CFightHeadUI::ReleaseTemplate();
    engine::Director::destroyInstance();
    engine::ArmatureDataManager::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::FileUtils::destroyInstance();
}

void WidgetSceneTest::WritePng(const std::string& strRelative, int nWidth, int nHeight)
{
    // All four bytes of a pixel are 200, alpha included, so the picture is slightly transparent
    // grey; 40 x 40 takes 6400 bytes.
    std::vector<unsigned char> vPixels(static_cast<size_t>(nWidth * nHeight * 4), 200);
    std::vector<unsigned char> vPng = engine::Image::encodePng(vPixels.data(), nWidth, nHeight);
    m_res.writeFile(strRelative, std::string(vPng.begin(), vPng.end()));
}

void WidgetSceneTest::Frames(int nCount)
{
    for (int i = 0; i < nCount; ++i)
        engine::Director::getInstance()->step(1.0f / 60.0f);
}

void WidgetSceneTest::LoadPictures()
{
    engine::TextureCache::getInstance()->waitForLoaderIdle();
    Frames(1);
}

bool WidgetSceneTest::Shown(engine::Widget* pWidget)
{
    return pWidget != nullptr && pWidget->isVisible();
}

std::string WidgetSceneTest::Picture(engine::ImageView* pImage)
{
    return pImage != nullptr ? pImage->getTextureFile() : "?";
}

std::string WidgetSceneTest::ShownPicture(engine::ImageView* pImage)
{
    // A null control gives "-" here, because Shown is false for null; Picture's "?" can't come out
    // of this method.
    return Shown(pImage) ? Picture(pImage) : "-";
}

} // namespace testsupport
