/*
 * Tells whether a dungeon stage has been passed by asking the player's stage manager; without a
 * player it is false.
 */
#include "tutorial/ContionCheckPoint.h"

#include "Support/Utility.h"
#include "game/Player.h"
#include "game/Roots.h"

bool CContionCheckPoint::CheckContion(std::string& strParam)
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr && pPlayer->GetFubenMgr()->GetFubenBaseIsPassed(StringToInt(strParam));
}
