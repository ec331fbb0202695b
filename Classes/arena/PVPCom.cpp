/*
 * Keeps the opponent list and the challenged line-up, both as vectors that own their entries. The
 * opponent list has no gaps, while the line-up may hold null slots, so readers of it must check
 * each pointer. A pointer from either getter dies when its list is cleared.
 */
#include "arena/PVPCom.h"

const CPVPCom::SRoleInfo* CPVPCom::GetRole(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetRoleSize() ? m_vRoles[nIndex].get() : nullptr;
}

void CPVPCom::AddRole(int nIndex, int nHeadCardId, int nHeadStar, int nRank, int nFight,
                      const std::string& strName, uint64_t uPlayerId)
{
    SRoleInfo* pRole = nullptr;
    if (nIndex >= 0 && nIndex < GetRoleSize())
    {
        pRole = m_vRoles[nIndex].get();
    }
    else
    {
        m_vRoles.push_back(std::make_unique<SRoleInfo>());
        pRole = m_vRoles.back().get();
    }
    pRole->nHeadCardId = nHeadCardId;
    pRole->nHeadStar = nHeadStar;
    pRole->nRank = nRank;
    pRole->nFight = nFight;
    pRole->strName = strName;
    pRole->uPlayerId = uPlayerId;
}

const CPVPCom::SChallengeObj* CPVPCom::GetChallengeObjByIndex(int nSlot) const
{
    return nSlot >= 0 && nSlot < GetChallengeObjSize() ? m_vChallenge[nSlot].get() : nullptr;
}

void CPVPCom::AddChallengeObj(int nSlot, int nCardId, int nLevel, int nStar)
{
    // A refused card leaves the slot as it was, so an old line-up has to be cleared before a new
    // one is stored.
    if (nCardId <= 0 || nSlot < 0)
        return;
    // Slot 3 in an empty line-up makes four slots, with 0 to 2 null.
    if (nSlot >= GetChallengeObjSize())
        m_vChallenge.resize(static_cast<size_t>(nSlot) + 1);
    if (m_vChallenge[nSlot] == nullptr)
        m_vChallenge[nSlot] = std::make_unique<SChallengeObj>();
    m_vChallenge[nSlot]->nCardId = nCardId;
    m_vChallenge[nSlot]->nLevel = nLevel;
    m_vChallenge[nSlot]->nStar = nStar;
}

bool CPVPCom::HasChallengeObj() const
{
    for (const auto& pObj : m_vChallenge)
    {
        if (pObj != nullptr)
            return true;
    }
    return false;
}

void CPVPCom::Reset()
{
    ClearAllRole();
    ClearChallengeObj();
    m_nPvpCoin = 0;
    m_byNewResult = 0;
}
