/*
 * Compares the last reply id held by the tutorial logic with a number; missing game or tutorial
 * logic gives false.
 */
#include "tutorial/ContionMsgBack.h"

#include "Support/Utility.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tutorial/NewbieLogic.h"

bool CContionMsgBack::CheckContion(std::string& strParam)
{
    CGameLogicMgr* pLogic = Logic();
    CNewbieLogic* pNewbie = pLogic != nullptr ? pLogic->GetNewbieLogic() : nullptr;
    // The cast keeps the low 16 bits, so 65537 matches id 1.
    return pNewbie != nullptr && pNewbie->GetLastMsgID() == static_cast<uint16_t>(StringToInt(strParam));
}
