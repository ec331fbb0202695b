/*
 * Confirming reaches the battle through the logic singleton; without either, or when forced exit
 * is barred, nothing happens.
 */
#include "UI/battle/ExitFightPrompt.h"

#include "battle/BattleMgr.h"
#include "game/GameLogicMgr.h"

void CExitFightPrompt::OnClickConfirBtn()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CBattleMgr* pBattle = pLogic != nullptr ? pLogic->GetBattleMgr() : nullptr;
    if (pBattle != nullptr && pBattle->GetCanForceExit())
        pBattle->ForceExitFight();
}
