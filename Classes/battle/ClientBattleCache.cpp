/*
 * Stores the monsters of each round and the player's fighters in two maps, one keyed by round and
 * one by position. All drop queries take one path: FindMob picks the monster, GetDropItemID gives
 * its list and DropIds filters that by type. The resets differ in reach: ResetFubenParam and
 * ClearBattleCache leave the fighters alone, and only ClearBattleCache also empties the drops won.
 */
#include "battle/ClientBattleCache.h"

#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"

void CClientBattleCache::AddIndexParam(int nRound, const std::vector<MobParam>& vMobs)
{
    m_mapRounds.emplace(nRound, vMobs);
}

bool CClientBattleCache::GetIndexParam(int nRound, std::vector<MobParam>& vMobs) const
{
    auto it = m_mapRounds.find(nRound);
    if (it == m_mapRounds.end())
        return false;
    vMobs = it->second;
    return true;
}

void CClientBattleCache::AppendParam(int nRound, int nPos, int nCardId)
{
    MobParam mob;
    mob.m_nPos = nPos;
    mob.m_nCardId = nCardId;
    // Creates the round when it is new. From then on AddIndexParam ignores that round, because
    // emplace does not replace an existing entry.
    m_mapRounds[nRound].push_back(mob);
}

// The pointer leads into the stored round, so it is valid only until that round gets another
// monster or the rounds are cleared.
const MobParam* CClientBattleCache::FindMob(int nRound, int nPos) const
{
    auto it = m_mapRounds.find(nRound);
    if (it == m_mapRounds.end())
        return nullptr;
    for (const MobParam& mob : it->second)
    {
        if (mob.m_nPos == nPos)
            return &mob;
    }
    return nullptr;
}

const std::vector<DropParam>& CClientBattleCache::GetDropItemID(int nRound, int nPos) const
{
    const MobParam* pMob = FindMob(nRound, nPos);
    // The empty list is a member so that the returned reference has something lasting to refer to.
    return pMob != nullptr ? pMob->m_vDrop : m_vNoDrop;
}

std::vector<int> CClientBattleCache::DropIds(int nRound, int nPos, int nType) const
{
    std::vector<int> vIds;
    // Keeps order and duplicates: for the drops card 7, item 3, card 7 the card ids are 7, 7 and
    // GetDropCardNums gives 2.
    for (const DropParam& drop : GetDropItemID(nRound, nPos))
    {
        if (drop.nType == nType)
            vIds.push_back(drop.nId);
    }
    return vIds;
}

int CClientBattleCache::GetDropCardNums(int nRound, int nPos) const
{
    return static_cast<int>(DropIds(nRound, nPos, DropParam::DROP_CARD).size());
}

int CClientBattleCache::GetDropItemNums(int nRound, int nPos) const
{
    return static_cast<int>(DropIds(nRound, nPos, DropParam::DROP_ITEM).size());
}

std::vector<int> CClientBattleCache::GetDropCardItemID(int nRound, int nPos) const
{
    return DropIds(nRound, nPos, DropParam::DROP_CARD);
}

std::vector<int> CClientBattleCache::GetDropItemItemID(int nRound, int nPos) const
{
    return DropIds(nRound, nPos, DropParam::DROP_ITEM);
}

void CClientBattleCache::AddAttackParam(const MobParam& param)
{
    // A second fighter for the same position replaces the first.
    m_mapFighters[param.m_nPos] = param;
}

MobParam* CClientBattleCache::GetAttackParam(int nPos)
{
    auto it = m_mapFighters.find(nPos);
    // Points at the stored fighter, so changes through it are kept. Adding other positions does
    // not move it; clearing the fighters makes it invalid.
    return it != m_mapFighters.end() ? &it->second : nullptr;
}

void CClientBattleCache::ResetAttackQueue()
{
    m_mapFighters.clear();
}

void CClientBattleCache::SetPlayerWithBattleQueue()
{
    // Cleared before the player test, so without a player the map is empty instead of holding old
    // fighters.
    m_mapFighters.clear();
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    // The player's own cards stand at positions 1 to 5; a helper's card comes with the reply.
    for (int nPos = 1; nPos <= 5; ++nPos)
    {
        CCardData* pCard = pPlayer->GetBattleQueue()->GetBattleCardData(nPos);
        if (pCard == nullptr || pCard->GetCardItemID() <= 0)
            continue;
        MobParam fighter;
        fighter.m_nPos = nPos;
        fighter.m_nCardId = pCard->GetCardItemID();
        fighter.m_eType = MobParam::MOB_PLAYER;
        fighter.m_nLevel = pCard->GetLevel();
        fighter.m_nStars = pCard->GetStars();
        for (int nSlot = 0; nSlot < CCardData::EQUIP_SLOT_COUNT; ++nSlot)
        {
            // Records the slot numbers that are filled, not the equipment ids: equipment in slots
            // 0 and 2 gives the list 0, 2.
            if (pCard->GetCurEquipID(nSlot) != 0)
                fighter.m_vEquip.push_back(nSlot);
        }
        m_mapFighters[nPos] = fighter;
    }
}

void CClientBattleCache::ResetFubenParam()
{
    m_mapRounds.clear();
    m_nStarWon = 0;
}

void CClientBattleCache::ClearBattleCache()
{
    m_mapRounds.clear();
    m_vDropWon.clear();
    m_nStarWon = 0;
}
