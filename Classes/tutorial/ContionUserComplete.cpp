/*
 * Asks the tutorial logic whether the player's action is complete, ignoring the parameter; missing
 * game or tutorial logic gives false.
 */
#include "tutorial/ContionUserComplete.h"

#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tutorial/NewbieLogic.h"

bool CContionUserComplete::CheckContion(std::string& strParam)
{
    (void)strParam;
    CGameLogicMgr* pLogic = Logic();
    CNewbieLogic* pNewbie = pLogic != nullptr ? pLogic->GetNewbieLogic() : nullptr;
    return pNewbie != nullptr && pNewbie->IsUserComplete();
}
