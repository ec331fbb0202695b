/*
 * Hands the confirm click to the PvP sender, doing nothing while either object is missing.
 */
#include "UI/arena/PVPBuyNumberConfir.h"

#include "arena/PvpSend.h"
#include "game/GameNetMgr.h"

void CPVPBuyNumberConfir::OnClickConfirBtn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetPvpSend() != nullptr)
        pNet->GetPvpSend()->SendAddVipPVPBuyNum();
}
