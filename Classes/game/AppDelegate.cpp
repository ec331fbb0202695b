/*
 * Starts the game and carries it through trips to the background. Launch installs the resource
 * decoder, makes sure a view exists, sets the frame rate and design resolution and then runs the
 * first scene. Going to the background stops animation and music and tells the player's stamina
 * helper; coming back restarts both, queues the stamina recalculation and reports the account to
 * analytics. The player steps are skipped while there is no player record.
 */
#include "game/AppDelegate.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

#include "Support/AES.h"
#include "Support/SynchronizateLogic.h"
#include "core/TDLogic.h"
#include "game/GameLogicMgr.h"
#include "game/HelloWorld.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/ThewBackground.h"
#include "tables/GameConfigMgr.h"

namespace
{
const float DESIGN_WIDTH = 640.0f;
const float DESIGN_HEIGHT = 960.0f;
}

bool AppDelegate::applicationDidFinishLaunching()
{
    // Marked resource files are decoded on every whole-file read, from the first table on.
    engine::FileUtils::getInstance()->setDecodeHook(&AES::DecodeResource);

    engine::Director* pDirector = engine::Director::getInstance();
    engine::GLView* pView = pDirector->getOpenGLView();
    // A view that already exists is kept; one is created at design size only when the director has
    // none, since the frame size is read from it below.
    if (pView == nullptr)
    {
        pView = engine::GLView::createWithRect("My Game",
                                               engine::Rect(0.0f, 0.0f, DESIGN_WIDTH, DESIGN_HEIGHT), 1.0f);
        pDirector->setOpenGLView(pView);
    }
    pDirector->setDisplayStats(false);
    pDirector->setAnimationInterval(1.0 / 60.0);

    // Screens wider than 2:3 keep the full height, narrower ones the full width.
    engine::Size frameSize = pView->getFrameSize();
    // A 1536 by 2048 screen gives 2.4 against 2.13 and keeps the full height; 1080 by 1920 gives
    // 1.69 against 2.0 and keeps the full width.
    engine::ResolutionPolicy ePolicy = frameSize.width / DESIGN_WIDTH > frameSize.height / DESIGN_HEIGHT
                                           ? engine::ResolutionPolicy::FIXED_HEIGHT
                                           : engine::ResolutionPolicy::FIXED_WIDTH;
    pView->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, ePolicy);

    pDirector->runWithScene(HelloWorld::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    if (CPlayer* pPlayer = CPlayer::m_pInstance)
        pPlayer->GetThewHelper()->EnterBackground();
}

void AppDelegate::applicationWillEnterForeground()
{
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    // The stamina recalculation runs on the next frame, on the main thread.
    CSynchronizateLogic::GetInstance()->PushSynchronizate(new CThewBackground());

    // Stays empty when the configuration is not available; the account is still reported.
    std::string strText;
    if (CGameLogicMgr::m_pInstance != nullptr && CGameLogicMgr::m_pInstance->GetGameConfigMgr() != nullptr)
        strText = CGameLogicMgr::m_pInstance->GetGameConfigMgr()->GetString(EGameConfig_AnalyticsServer);
    CTDLogic::GetInstance()->SetAccount(AnalyticsAccountId(), pPlayer->GetPlayerId(), strText,
                                        pPlayer->GetDynamicData()->GetCurLevel());
}
