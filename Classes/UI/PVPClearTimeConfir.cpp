/*
 * Confirming sends the cooldown-clearing request; without a network manager or sender nothing
 * happens.
 */
#include "PVPClearTimeConfir.h"

#include "GameNetMgr.h"
#include "PvpSend.h"

void CPVPClearTimeConfir::OnClickConfirBtn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetPvpSend() != nullptr)
        pNet->GetPvpSend()->SendClearPVPCD();
}
