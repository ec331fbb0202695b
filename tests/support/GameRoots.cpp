/*
 * Gives a test its own resource and data roots and takes the game's singletons down afterwards.
 * The constructor redirects file access, then drops the user defaults and clears the
 * CSynchronizateLogic queue, so that a test does not start on what an earlier one left there. The
 * destructor works from the scene through the director and the game roots to the engine
 * singletons, with the SDK hooks reset on the way.
 */
#include "support/GameRoots.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/IGameSdk.h"
#include "engine/LuaEngine.h"
#include "engine/UserDefault.h"

#include "Support/SynchronizateLogic.h"
#include "UI/framework/UIManager.h"
#include "battle/SceneMgr.h"
#include "core/DialogLogicDataMgr.h"
#include "core/ObjectPoolMgr.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/UpdateResources.h"
#include "login/Account.h"
#include "login/GameSdk.h"
#include "tables/TableDataMgr.h"

namespace testsupport
{

GameRootsEnvironment::GameRootsEnvironment()
{
    engine::FileUtils* pFiles = engine::FileUtils::getInstance();
    pFiles->setResourceRoot(m_resources.path());
    pFiles->setDataRoot(m_data.path());
    engine::UserDefault::destroyInstance();
    CSynchronizateLogic::GetInstance()->Clear();
}

GameRootsEnvironment::~GameRootsEnvironment()
{
    // The fight background keeps its own nodes, which stop their actions on the director's
    // action manager when they go; the scene then goes before the other roots, since its exit
    // reaches the network root.
    CSceneMgr::DestroyInstance();
    engine::Director::destroyInstance();
    DestroyRoots();
    CSynchronizateLogic::GetInstance()->Clear();
    engine::IGameSdk::setInstance(nullptr);
    sdk::GameSdk::setLoginCallback(nullptr);
    sdk::GameSdk::setLogoutCallback(nullptr);
    CUpdateResources::DestroyInstance();
    engine::HttpClient::destroyInstance();
    engine::LuaEngine::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
}

// Has to be repeatable: PlayerTest::TearDown calls it and the environment's destructor calls it
// again. The destructor has also destroyed the scene manager once before it gets here, so each
// DestroyInstance must accept that its object is already gone.
void GameRootsEnvironment::DestroyRoots()
{
    CDialogLogicDataMgr::DestroyInstance();
    CTimeLog::DestroyInstance();
    CObjectPoolMgr::DestroyInstance();
    CSceneMgr::DestroyInstance();
    CUIManager::DestroyInstance();
    CPlayer::DestroyInstance();
    CGameNetMgr::DestroyInstance();
    CTableDataMgr::DestroyInstance();
    CGameLogicMgr::DestroyInstance();
    CAccount::DestroyInstance();
}

} // namespace testsupport
