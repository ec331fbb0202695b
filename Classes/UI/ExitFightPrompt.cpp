/*
 * Confirming forces the fight to end, but only while the battle manager permits it; otherwise the
 * click does nothing.
 */
#include "ExitFightPrompt.h"

#include "BattleMgr.h"
#include "GameLogicMgr.h"

void CExitFightPrompt::OnClickConfirBtn()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CBattleMgr* pBattle = pLogic != nullptr ? pLogic->GetBattleMgr() : nullptr;
    if (pBattle != nullptr && pBattle->GetCanForceExit())
        pBattle->ForceExitFight();
}
