/*
 * Puts a screen manager into a running scene and ties its ticks to the director's scheduler.
 */
#include "support/ScreenStart.h"

#include "engine/Director.h"
#include "engine/Layout.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"

namespace testsupport
{

engine::Layout* StartScreenManager(CUIManager* pUI, engine::Scene* pScene)
{
    engine::Layout* pMain = engine::Layout::create();
    pMain->setContentSize(engine::Size(640, 960));
    pScene->addChild(pMain);
    // Set before Init, so the manager has its main layer when it initialises.
    pUI->SetMainLayer(pMain);
    pUI->Init();
    return pMain;
}

void TickScreensEachFrame(void* pOwner)
{
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        pOwner, 0, false,
        [](float dt)
        {
            // Both instances are looked up anew each frame and must exist until pOwner is
            // unscheduled.
            CGameLogicMgr::m_pInstance->GetEventMgr()->FrameOnMove(dt);
            CUIManager::m_pInstance->FrameOnMove(dt);
        });
}

} // namespace testsupport
