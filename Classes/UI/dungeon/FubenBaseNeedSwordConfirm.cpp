#include "UI/dungeon/FubenBaseNeedSwordConfirm.h"

#include "social/FriendSend.h"
#include "game/GameNetMgr.h"

void CFubenBaseNeedSwordConfirm::OnClickConfirBtn()
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet != nullptr && pNet->GetFriendSend() != nullptr)
        pNet->GetFriendSend()->SendFriendHelpFight();
}
