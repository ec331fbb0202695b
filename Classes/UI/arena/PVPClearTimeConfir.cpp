#include "UI/arena/PVPClearTimeConfir.h"

#include "game/GameNetMgr.h"
#include "arena/PvpSend.h"

void CPVPClearTimeConfir::OnClickConfirBtn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetPvpSend() != nullptr)
        pNet->GetPvpSend()->SendClearPVPCD();
}
