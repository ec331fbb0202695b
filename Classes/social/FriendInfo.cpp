/*
 * Resets and fills one social record and guards its two indexed tables. SetPlayerInfo replaces the
 * single values, while SetCard and SetCorrectRate fill one slot per call and drop an index outside
 * their range.
 */
#include "social/FriendInfo.h"

// The constructor relies on this for the first values, as the members have no initialisers in the
// class; a new member needs a line here too.
void CFriendInfo::Clear()
{
    m_uPlayerId = 0;
    m_bSpare = false;
    m_nGiven = 0;
    m_nOffered = 0;
    for (int i = 0; i < CARD_COUNT; ++i)
    {
        m_nCardId[i] = 0;
        m_nCardLevel[i] = 0;
        m_nCardStars[i] = 0;
    }
    m_strName.clear();
    m_strSignature.clear();
    m_nLevel = 0;
    m_uOfflineSeconds = 0;
    m_uSpareValue = 0;
    m_bFriend = false;
    m_nHelpedToday = 0;
    m_nHelperRank = 0;
    m_nLeague = 0;
    for (int& nRate : m_nCorrectRate)
        nRate = 0;
}

// A record filled a second time keeps its old cards and rates unless Clear runs first.
void CFriendInfo::SetPlayerInfo(uint64_t uPlayerId, bool bSpare, int nGiven, int nOffered,
                                const std::string& strName, const std::string& strSignature, int nLevel,
                                unsigned int uOfflineSeconds, unsigned int uSpareValue, bool bFriend,
                                int nHelpedToday, int nHelperRank, int nLeague)
{
    m_uPlayerId = uPlayerId;
    m_bSpare = bSpare;
    m_nGiven = nGiven;
    m_nOffered = nOffered;
    m_strName = strName;
    m_strSignature = strSignature;
    m_nLevel = nLevel;
    m_uOfflineSeconds = uOfflineSeconds;
    m_uSpareValue = uSpareValue;
    m_bFriend = bFriend;
    m_nHelpedToday = nHelpedToday;
    m_nHelperRank = nHelperRank;
    m_nLeague = nLeague;
}

void CFriendInfo::SetCard(int nIndex, int nCardId, int nLevel, int nStars)
{
    if (!IsCard(nIndex))
        return;
    m_nCardId[nIndex] = nCardId;
    m_nCardLevel[nIndex] = nLevel;
    m_nCardStars[nIndex] = nStars;
}

// The class number is the index itself: class 8 lands in slot 8, the last of CLASS_COUNT + 1, and
// slot 0 stays 0.
void CFriendInfo::SetCorrectRate(int nClass, int nRate)
{
    if (nClass >= 1 && nClass <= CLASS_COUNT)
        m_nCorrectRate[nClass] = nRate;
}

int CFriendInfo::GetCorrectRateByType(int nClass) const
{
    return nClass >= 1 && nClass <= CLASS_COUNT ? m_nCorrectRate[nClass] : 0;
}
