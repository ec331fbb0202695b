#pragma once

#include <cstdint>
#include <string>

// One friend, applicant or fight-helper candidate. A player id of 0 marks an empty record.
class CFriendInfo
{
public:
    static const int CARD_COUNT = 5;
    static const int CLASS_COUNT = 8;

    CFriendInfo() { Clear(); }

    // Every number 0, both texts empty.
    void Clear();
    // Everything but the cards and the correct rates.
    void SetPlayerInfo(uint64_t uPlayerId, bool bSpare, int nGiven, int nOffered, const std::string& strName,
                       const std::string& strSignature, int nLevel, unsigned int uOfflineSeconds,
                       unsigned int uSpareValue, bool bFriend, int nHelpedToday, int nHelperRank,
                       int nLeague);
    // Card i (0 to 4) of the friend's line-up; ignored outside.
    void SetCard(int nIndex, int nCardId, int nLevel, int nStars);
    int GetCardId(int nIndex) const { return IsCard(nIndex) ? m_nCardId[nIndex] : 0; }
    int GetCardLevel(int nIndex) const { return IsCard(nIndex) ? m_nCardLevel[nIndex] : 0; }
    int GetCardStars(int nIndex) const { return IsCard(nIndex) ? m_nCardStars[nIndex] : 0; }
    // Classes 1 to 8 only; 0 outside.
    void SetCorrectRate(int nClass, int nRate);
    int GetCorrectRateByType(int nClass) const;

    uint64_t GetPlayerId() const { return m_uPlayerId; }
    const std::string& GetName() const { return m_strName; }
    const std::string& GetSignature() const { return m_strSignature; }
    int GetLevel() const { return m_nLevel; }
    bool IsFriend() const { return m_bFriend; }
    int GetHelpedToday() const { return m_nHelpedToday; }
    int GetHelperRank() const { return m_nHelperRank; }
    int GetLeague() const { return m_nLeague; }
    unsigned int GetOfflineSeconds() const { return m_uOfflineSeconds; }
    // 1 once the player gave stamina to this friend today.
    int GetGiven() const { return m_nGiven; }
    void SetGiven(int nGiven) { m_nGiven = nGiven; }
    // Above 0 while this friend's stamina gift waits to be taken.
    int GetOffered() const { return m_nOffered; }
    void SetOffered(int nOffered) { m_nOffered = nOffered; }

private:
    static bool IsCard(int nIndex) { return nIndex >= 0 && nIndex < CARD_COUNT; }

    uint64_t m_uPlayerId;
    bool m_bSpare;
    int m_nGiven;
    int m_nOffered;
    int m_nCardId[CARD_COUNT];
    int m_nCardLevel[CARD_COUNT];
    int m_nCardStars[CARD_COUNT];
    std::string m_strName;
    std::string m_strSignature;
    int m_nLevel;
    unsigned int m_uOfflineSeconds;
    unsigned int m_uSpareValue;
    bool m_bFriend;
    int m_nHelpedToday;
    int m_nHelperRank;
    int m_nLeague;
    int m_nCorrectRate[CLASS_COUNT + 1];
};
