#pragma once

#include <cstdint>
#include <vector>

#include "player/CardData.h"
#include "social/FriendInfo.h"

// The friend store: friends, applications and fight helpers. For a helped fight it keeps the
// chosen helper, one helper card refilled for each such fight, whether that card stands in
// the fight's line-up, and the friend points the fight earned.
class CFriendHelper
{
public:
    static const int HELPER_CANDIDATE_COUNT = 130;

    CFriendHelper();
    ~CFriendHelper();
    CFriendHelper(const CFriendHelper&) = delete;
    CFriendHelper& operator=(const CFriendHelper&) = delete;

    // The candidate with that player id (never for id 0), or null.
    CFriendInfo* GetFriendHelpFight(uint64_t uPlayerId) const;
    // The candidate record at that index, or null past the end.
    CFriendInfo* GetFriendHelpFight(int nIndex) const;
    void PlayerHelpFightDataClear();

    // The chosen helper; 0 is a fight without one.
    void SetHelpedFightFriend(uint64_t uPlayerId) { m_uHelpedFightFriend = uPlayerId; }
    uint64_t GetHelpedFightFriend() const { return m_uHelpedFightFriend; }
    // Refills the helper card when the card table has the card id; the card, or null.
    CCardData* AddFriendCard(int nCardId, int nLevel, int nStars);
    // The helper card once it holds a card; null before.
    CCardData* GetFriendCard();
    void SetInFightBattle(bool bIn) { m_bInFightBattle = bIn; }
    bool GetInFightBattle() const { return m_bInFightBattle; }

    void SetGetFriendPoint(unsigned int uPoints) { m_uGetFriendPoint = uPoints; }
    // The friend shown on the friend information screen.
    void SetFriendInfoDBId(uint64_t uPlayerId) { m_uFriendInfoDBId = uPlayerId; }
    uint64_t GetFriendInfoDBId() const { return m_uFriendInfoDBId; }
    // The friend or applicant whose removal, acceptance or refusal waits for the server.
    void SetDeleteFriendApplyDBId(uint64_t uPlayerId) { m_uDeleteFriendApplyDBId = uPlayerId; }
    uint64_t GetDeleteFriendApplyDBId() const { return m_uDeleteFriendApplyDBId; }
    unsigned int GetGetFriendPoint() const { return m_uGetFriendPoint; }
    // Pending friend applications.
    void SetFriendApplyNum(int nCount) { m_nFriendApplyNum = nCount; }
    int GetFriendApplyNum() const { return m_nFriendApplyNum; }

private:
    std::vector<CFriendInfo*> m_vHelpFight;
    uint64_t m_uHelpedFightFriend = 0;
    CCardData m_FriendCard;
    unsigned int m_uGetFriendPoint = 0;
    uint64_t m_uFriendInfoDBId = 0;
    uint64_t m_uDeleteFriendApplyDBId = 0;
    bool m_bInFightBattle = false;
    int m_nFriendApplyNum = 0;
};
