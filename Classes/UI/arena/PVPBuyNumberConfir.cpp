#include "UI/arena/PVPBuyNumberConfir.h"

#include "game/GameNetMgr.h"
#include "arena/PvpSend.h"

void CPVPBuyNumberConfir::OnClickConfirBtn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetPvpSend() != nullptr)
        pNet->GetPvpSend()->SendAddVipPVPBuyNum();
}
