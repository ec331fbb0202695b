/*
 * Sends the removal of the friend held in CFriendHelper and stores the same id there as the
 * pending removal. If a needed helper is absent, it neither sends nor stores anything.
 */
#include "UI/social/DeleteFriend.h"

#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "social/FriendHelper.h"
#include "social/FriendSend.h"

void CDeleteFriend::OnClickConfirBtn()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    CFriendHelper* pFriends = pLogic != nullptr ? pLogic->GetFriendHelper() : nullptr;
    if (pFriends == nullptr || pNet == nullptr || pNet->GetFriendSend() == nullptr)
        return;
    const uint64_t uPlayerId = pFriends->GetFriendInfoDBId();
    pNet->GetFriendSend()->SendRemoveFriend(uPlayerId);
    pFriends->SetDeleteFriendApplyDBId(uPlayerId);
}
