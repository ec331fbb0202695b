#include "social/FriendHelper.h"

CFriendHelper::CFriendHelper()
{
    m_vHelpFight.reserve(HELPER_CANDIDATE_COUNT);
    for (int i = 0; i < HELPER_CANDIDATE_COUNT; ++i)
        m_vHelpFight.push_back(new CFriendInfo());
}

CFriendHelper::~CFriendHelper()
{
    for (CFriendInfo* pInfo : m_vHelpFight)
        delete pInfo;
}

CFriendInfo* CFriendHelper::GetFriendHelpFight(uint64_t uPlayerId) const
{
    if (uPlayerId == 0)
        return nullptr;
    for (CFriendInfo* pInfo : m_vHelpFight)
    {
        if (pInfo->GetPlayerId() == uPlayerId)
            return pInfo;
    }
    return nullptr;
}

CFriendInfo* CFriendHelper::GetFriendHelpFight(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vHelpFight.size()))
        return nullptr;
    return m_vHelpFight[nIndex];
}

void CFriendHelper::PlayerHelpFightDataClear()
{
    for (CFriendInfo* pInfo : m_vHelpFight)
        pInfo->Clear();
}

CCardData* CFriendHelper::AddFriendCard(int nCardId, int nLevel, int nStars)
{
    if (!m_FriendCard.SetCardItemID(nCardId))
        return nullptr;
    m_FriendCard.SetLevel(nLevel);
    m_FriendCard.SetStars(nStars);
    m_FriendCard.RefreshProperty();
    return &m_FriendCard;
}

CCardData* CFriendHelper::GetFriendCard()
{
    return m_FriendCard.GetCardItemID() > 0 ? &m_FriendCard : nullptr;
}
