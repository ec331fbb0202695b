/*
 * Confirming the prompt sends the friend help request, provided the network manager and its friend
 * sender exist.
 */
#include "UI/dungeon/FubenBaseNeedSwordConfirm.h"

#include "game/GameNetMgr.h"
#include "social/FriendSend.h"

void CFubenBaseNeedSwordConfirm::OnClickConfirBtn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetFriendSend() != nullptr)
        pNet->GetFriendSend()->SendFriendHelpFight();
}
