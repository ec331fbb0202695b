#include "UI/arena/ArenaConfirmUI.h"

#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "social/FriendHelper.h"
#include "social/FriendInfo.h"

void CArenaConfirmUI::ShowBattleQueue(const CFriendInfo* pHelper)
{
    CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
    if (pFriends == nullptr)
        return;
    pFriends->SetHelpedFightFriend(pHelper != nullptr ? pHelper->GetPlayerId() : 0);
    if (pHelper != nullptr)
        pFriends->AddFriendCard(pHelper->GetCardId(0), pHelper->GetCardLevel(0), pHelper->GetCardStars(0));
    RefreshBattleQueue();
}
