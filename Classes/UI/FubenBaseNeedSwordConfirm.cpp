/*
 * Confirming sends the friend help request; without the network manager or its friend sender
 * nothing happens.
 */
#include "FubenBaseNeedSwordConfirm.h"

#include "FriendSend.h"
#include "GameNetMgr.h"

void CFubenBaseNeedSwordConfirm::OnClickConfirBtn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetFriendSend() != nullptr)
        pNet->GetFriendSend()->SendFriendHelpFight();
}
