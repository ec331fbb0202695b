/*
 * Shuts the game down once the player confirms: the engine is ended first, then each root manager
 * that exists is stopped in a fixed order, and the process exit comes last because nothing after
 * it could count on running.
 */
#include "UI/game/CloseGame.h"

#include "engine/Director.h"

#include "UI/framework/UIManager.h"
#include "battle/SceneMgr.h"
#include "game/GameLogicMgr.h"
#include "game/HelloWorld.h"
#include "game/Player.h"
#include "tables/TableDataMgr.h"

void CCloseGame::OnClickConfirBtn()
{
    if (engine::Director::peekInstance() != nullptr)
        engine::Director::getInstance()->end();
    if (CGameLogicMgr::m_pInstance != nullptr)
        CGameLogicMgr::m_pInstance->Stop();
    if (CTableDataMgr::m_pInstance != nullptr)
        CTableDataMgr::m_pInstance->Stop();
    if (CPlayer::m_pInstance != nullptr)
        CPlayer::m_pInstance->Stop();
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->Stop();
    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->Stop();
    HelloWorld::ExitGame(0);
}
