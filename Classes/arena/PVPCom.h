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
    // The player's PvP coins (currency 6).
    void SetPvpCoin(int nCoin) { m_nPvpCoin = nCoin; }
    int GetPvpCoin() const { return m_nPvpCoin; }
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

    // Forgets the opponents and the challenged line-up, which the PvP replies fill.
    void Reset() {}

private:
    static const int RIGHT_CLASS_COUNT = 9;

    int m_nChallengeCount = 0;
    int m_nVipChallengeCount = 0;
    int m_nMyRank = 0;
    int m_nPvpCoin = 0;
    int m_nChallengeRight[RIGHT_CLASS_COUNT] = {};
};
