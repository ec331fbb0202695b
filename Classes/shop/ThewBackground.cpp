/*
 * Passes the return to the foreground on to the stamina helper when a player record exists.
 */
#include "shop/ThewBackground.h"

#include "game/Player.h"
#include "game/Roots.h"
#include "shop/ThewHelper.h"

void CThewBackground::DoSynchronizate()
{
    if (CPlayer* pPlayer = ThePlayer())
        pPlayer->GetThewHelper()->EnterForeground();
}
