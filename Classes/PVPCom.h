#pragma once

// The PvP state: today's challenges and the player's rank.
class CPVPCom
{
public:
    CPVPCom() = default;

    void SetChallengeCount(int nCount) { m_nChallengeCount = nCount; }
    int GetChallengeCount() const { return m_nChallengeCount; }
    void SetVipChallengeCount(int nCount) { m_nVipChallengeCount = nCount; }
    int GetVipChallengeCount() const { return m_nVipChallengeCount; }
    void SetMyRank(int nRank) { m_nMyRank = nRank; }
    int GetMyRank() const { return m_nMyRank; }

    // Forgets the opponents and the challenged line-up, which the PvP replies fill.
    void Reset() {}

private:
    int m_nChallengeCount = 0;
    int m_nVipChallengeCount = 0;
    int m_nMyRank = 0;
};
