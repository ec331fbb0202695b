#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The PvP ladder state held by the player record: ranks, the challenge list, the line-up of
// the opponent being challenged with its correct rates, today's counts, the next allowed
// challenge time, the PvP coin and the new-report flag. Main thread only.
class CPVPCom
{
public:
    // One opponent of the challenge list.
    struct SRoleInfo
    {
        int nHeadCardId = 0;
        int nHeadStar = 0;
        int nFight = 0;
        int nRank = 0; // 0-based
        std::string strName;
        uint64_t uPlayerId = 0;
    };
    // One card of the challenged line-up.
    struct SChallengeObj
    {
        int nCardId = 0;
        int nLevel = 0;
        int nStar = 0;
    };

    static constexpr int PVP_FUBEN_ID = 5001;
    static constexpr int OTHER_LEVEL = 100;
    static constexpr int RIGHT_CLASS_COUNT = 9;

    CPVPCom() = default;
    virtual ~CPVPCom() = default;
    CPVPCom(const CPVPCom&) = delete;
    CPVPCom& operator=(const CPVPCom&) = delete;

    void SetMyRank(int nRank) { m_nMyRank = nRank; }
    int GetMyRank() const { return m_nMyRank; }
    void SetTopRank(int nRank) { m_nTopRank = nRank; }
    int GetTopRank() const { return m_nTopRank; }

    int GetRoleSize() const { return static_cast<int>(m_vRoles.size()); }
    // Null outside the list.
    const SRoleInfo* GetRole(int nIndex) const;
    // Overwrites opponent i when it exists; any other index (past the end or negative)
    // appends a new opponent at the end.
    void AddRole(int nIndex, int nHeadCardId, int nHeadStar, int nRank, int nFight,
                 const std::string& strName, uint64_t uPlayerId);
    void ClearAllRole() { m_vRoles.clear(); }

    // Null for an empty slot or one outside the line-up.
    const SChallengeObj* GetChallengeObjByIndex(int nSlot) const;
    // The line-up's length, empty slots included.
    int GetChallengeObjSize() const { return static_cast<int>(m_vChallenge.size()); }
    // Ignored for a card id of 0 or less or a negative slot; else fills the slot, growing the
    // line-up with empty slots up to it.
    void AddChallengeObj(int nSlot, int nCardId, int nLevel, int nStar);
    void ClearChallengeObj() { m_vChallenge.clear(); }
    // Whether some slot of the challenged line-up holds a card.
    bool HasChallengeObj() const;

    void SetOtherName(const std::string& strName) { m_strOtherName = strName; }
    const std::string& GetOtherName() const { return m_strOtherName; }
    void SetOtherFight(int nFight) { m_nOtherFight = nFight; }
    int GetOtherFight() const { return m_nOtherFight; }

    void SetChallengeCount(int nCount) { m_nChallengeCount = nCount; }
    int GetChallengeCount() const { return m_nChallengeCount; }
    void SetVipChallengeCount(int nCount) { m_nVipChallengeCount = nCount; }
    int GetVipChallengeCount() const { return m_nVipChallengeCount; }
    // Unix seconds from which the next challenge is allowed.
    void SetChallengeTime(uint64_t uTime) { m_uChallengeTime = uTime; }
    uint64_t GetChallengeTime() const { return m_uChallengeTime; }

    // The challenged opponent's correct rate in percent per question class (0 to 8); a
    // class outside them is ignored and reads 0.
    void SetChallengeRight(int nClass, int nRate)
    {
        if (nClass >= 0 && nClass < RIGHT_CLASS_COUNT)
            m_nChallengeRight[nClass] = nRate;
    }
    int GetChallengeRight(int nClass) const
    {
        return nClass >= 0 && nClass < RIGHT_CLASS_COUNT ? m_nChallengeRight[nClass] : 0;
    }

    // The player's PvP coins (currency 6).
    void SetPvpCoin(int nCoin) { m_nPvpCoin = nCoin; }
    int GetPvpCoin() const { return m_nPvpCoin; }
    // The server holds battle reports the player has not looked at.
    void SetNewResult(bool bNew) { m_byNewResult = bNew ? 1 : 0; }
    bool GetNewResult() const { return m_byNewResult != 0; }

    // No reply carries the opponent's level, so it stays at 100.
    void SetPVPOtherLevel(int nLevel) { m_nOtherLevel = nLevel; }
    int GetPVPOtherLevel() const { return m_nOtherLevel; }
    static int GetFubenId() { return PVP_FUBEN_ID; }

    // Forgets the opponents and the challenged line-up, the coin and the new-report flag:
    // a new login fills them again.
    void Reset();

private:
    int m_nMyRank = 0;
    int m_nTopRank = 0;
    std::vector<std::unique_ptr<SRoleInfo>> m_vRoles;
    std::vector<std::unique_ptr<SChallengeObj>> m_vChallenge;
    std::string m_strOtherName;
    int m_nOtherFight = 0;
    int m_nChallengeCount = 0;
    int m_nVipChallengeCount = 0;
    uint64_t m_uChallengeTime = 0;
    int m_nChallengeRight[RIGHT_CLASS_COUNT] = {};
    int m_nPvpCoin = 0;
    unsigned char m_byNewResult = 0;
    int m_nOtherLevel = OTHER_LEVEL;
};
