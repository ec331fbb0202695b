/*
 * Runs battle tests inside a live engine: a director with a view and a scene, the battle card
 * manager and a per-frame tick. SetUp starts the director, then the player's fight, then the tick;
 * TearDown stops the tick and takes the logic manager down before the director.
 * BuildBattleSceneRoot stands apart and makes only the widget tree, which the caller adds to a
 * scene itself.
 */
#include "support/BattleSceneFixture.h"

#include <string>

#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "battle/BattleCardMgr.h"
#include "game/GameLogicMgr.h"

namespace testsupport
{

engine::Scene* StartDirector()
{
    // Dropping an earlier director makes getInstance build a new one, so its scene and scheduled
    // callbacks do not carry over from a previous test.
    engine::Director::destroyInstance();
    engine::Director* pDirector = engine::Director::getInstance();
    pDirector->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 640, 960), 1.0f));
    pDirector->getOpenGLView()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FIXED_WIDTH);
    engine::Scene* pScene = engine::Scene::create();
    pDirector->runWithScene(pScene);
    return pScene;
}

void TickManagersEachFrame(void* pTarget)
{
    // pTarget only identifies the entry. The callback does not use it, but the same pointer is
    // needed to unschedule the tick.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        pTarget, 0, false,
        [](float dt)
        {
            // Both managers are checked in each frame, since a test can run without a screen
            // manager or drop a manager while the tick is still scheduled.
            if (CGameLogicMgr::m_pInstance != nullptr)
                CGameLogicMgr::m_pInstance->FrameOnMove(dt);
            if (CUIManager::m_pInstance != nullptr)
                CUIManager::m_pInstance->FrameOnMove(dt);
        });
}

engine::Layout* BuildBattleSceneRoot(float fBarPercent, bool bPlacePanels)
{
    engine::Layout* pRoot = engine::Layout::create();
    engine::Layout* pEffects = engine::Layout::create();
    pEffects->setTag(CStandUI::TAG_SPECIAL_EFFECTS);
    pRoot->addChild(pEffects);
    engine::Layout* pHeroes = engine::Layout::create();
    pHeroes->setTag(CStandUI::TAG_HERO_CONTAINER);
    pRoot->addChild(pHeroes);
    engine::Layout* pMonsters = engine::Layout::create();
    pMonsters->setTag(CStandUI::TAG_MONSTER_CONTAINER);
    pRoot->addChild(pMonsters);
    for (int nPos = 1; nPos <= 11; ++nPos)
    {
        engine::Layout* pPanel = engine::Layout::create();
        // Positions 7 to 11 are monsters and restart at tag 1, so a tag is unique only within its
        // container. Position 8 becomes monster 2, placed at x 100, as (8 - 1) % 6 is 1, and y
        // 600.
        pPanel->setTag(nPos <= 6 ? nPos : nPos - 6);
        pPanel->setContentSize(engine::Size(100, 140));
        if (bPlacePanels)
            pPanel->setPosition(
                engine::Vec2(100.0f * static_cast<float>((nPos - 1) % 6), nPos <= 6 ? 100.0f : 600.0f));
        engine::LoadingBar* pBar = engine::LoadingBar::create();
        pBar->setTag(CStandUI::TAG_PANEL_BLOOD);
        pBar->setPercent(fBarPercent);
        pPanel->addChild(pBar);
        (nPos <= 6 ? pHeroes : pMonsters)->addChild(pPanel);
    }
    return pRoot;
}

void BattleSceneTest::SetUp()
{
    m_pScene = StartDirector();
    BattleTest::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths({std::string(TEST_SOURCE_DIR) + "/res"});
    CGameLogicMgr::m_pInstance->GetBattleCardMgr()->Init();
    TickManagersEachFrame(this);
}

void BattleSceneTest::TearDown()
{
    // The tick is removed while its director still exists; after destroyInstance, getInstance
    // would build a new director with no such entry.
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    CGameLogicMgr::DestroyInstance();
    BattleTest::TearDown();
    engine::Director::destroyInstance();
    engine::ArmatureDataManager::destroyInstance();
}

} // namespace testsupport
