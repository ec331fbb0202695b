/*
 * Compares the player's current level with a required one; without a player the condition is
 * false.
 */
#include "tutorial/ContionLevel.h"

#include "Support/Utility.h"
#include "game/Player.h"
#include "game/Roots.h"

bool CContionLevel::CheckContion(std::string& strParam)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return false;
    const unsigned nLevel = static_cast<unsigned>(pPlayer->GetDynamicData()->GetCurLevel());
    // A parameter of -1 becomes 4294967295 here.
    return nLevel >= static_cast<unsigned>(StringToInt(strParam));
}
