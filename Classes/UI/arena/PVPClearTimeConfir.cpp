/*
 * Asks the PvP sender to clear the cool-down, provided both objects exist on confirm.
 */
#include "UI/arena/PVPClearTimeConfir.h"

#include "arena/PvpSend.h"
#include "game/GameNetMgr.h"

void CPVPClearTimeConfir::OnClickConfirBtn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetPvpSend() != nullptr)
        pNet->GetPvpSend()->SendClearPVPCD();
}
