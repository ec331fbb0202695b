/*
 * Confirming sends the purchase request; without a network manager or sender nothing happens.
 */
#include "PVPBuyNumberConfir.h"

#include "GameNetMgr.h"
#include "PvpSend.h"

void CPVPBuyNumberConfir::OnClickConfirBtn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetPvpSend() != nullptr)
        pNet->GetPvpSend()->SendAddVipPVPBuyNum();
}
