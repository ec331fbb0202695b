#include "BattleMgr.h"

void CBattleMgr::EnterScene()
{
    m_bAngerSkillRunning = false;
}

void CBattleMgr::AddPlayerLiveState(int nSlot)
{
    m_mapLiveHeroes.emplace(nSlot, true);
}

void CBattleMgr::AddMobLiveState(int nSlot)
{
    m_mapLiveEnemies.emplace(nSlot, true);
}

void CBattleMgr::DeletePlayerLiveState(int nSlot)
{
    m_mapLiveHeroes.erase(nSlot);
}

void CBattleMgr::DeleteMobLiveState(int nSlot)
{
    m_mapLiveEnemies.erase(nSlot);
}

bool CBattleMgr::IsPlayerLive(int nSlot) const
{
    return m_mapLiveHeroes.count(nSlot) != 0;
}

bool CBattleMgr::IsMobLive(int nSlot) const
{
    return m_mapLiveEnemies.count(nSlot) != 0;
}

bool CBattleMgr::IsCardLive(int nSlot) const
{
    return nSlot > 6 ? IsMobLive(nSlot) : IsPlayerLive(nSlot);
}
