#include "BattleMgr.h"

#include <algorithm>

#include "BattleData.h"
#include "NewbieInterface.h"

CBattleMgr::~CBattleMgr()
{
    ClearBattleData();
    ClearDelBufferInfo();
}

void CBattleMgr::OnPlotFightEnd()
{
    CNewbieInterface::GetInstance()->AllPlotEnd();
}

CBattleData* CBattleMgr::CreateBattleData(int nSkillId)
{
    CBattleData* pData = new CBattleData(nSkillId);
    m_vBattleData.push_back(pData);
    return pData;
}

CBattleData* CBattleMgr::GetBattleDataByPosSkillID(int nPos, int nSkillId) const
{
    for (CBattleData* pData : m_vBattleData)
    {
        if (pData->m_nCasterPos == nPos && pData->m_nSkillId == nSkillId)
            return pData;
    }
    return nullptr;
}

CBattleData* CBattleMgr::GetBattleDataByPos(int nPos) const
{
    for (CBattleData* pData : m_vBattleData)
    {
        if (pData->m_nCasterPos == nPos)
            return pData;
    }
    return nullptr;
}

CBattleData* CBattleMgr::GetBattleData(int nSkillId) const
{
    for (CBattleData* pData : m_vBattleData)
    {
        if (pData->m_nSkillId == nSkillId)
            return pData;
    }
    return nullptr;
}

void CBattleMgr::removeBattleData(int nPos, int nSkillId)
{
    auto it = std::remove_if(m_vBattleData.begin(), m_vBattleData.end(), [&](CBattleData* pData) {
        if (pData->m_nCasterPos != nPos || pData->m_nSkillId != nSkillId)
            return false;
        delete pData;
        return true;
    });
    m_vBattleData.erase(it, m_vBattleData.end());
}

void CBattleMgr::ClearBattleData()
{
    for (CBattleData* pData : m_vBattleData)
        delete pData;
    m_vBattleData.clear();
}

SDelBufferInfo* CBattleMgr::CreateDelBufferInfo(int nPos)
{
    SDelBufferInfo* pInfo = new SDelBufferInfo();
    pInfo->uPos = static_cast<unsigned int>(nPos);
    m_vDelBuffer.push_back(pInfo);
    return pInfo;
}

void CBattleMgr::EraseDelBufferInfo(int nPos, int nBuffId)
{
    for (SDelBufferInfo* pInfo : m_vDelBuffer)
    {
        if (pInfo->uPos != static_cast<unsigned int>(nPos))
            continue;
        std::vector<int>& vIds = pInfo->vBuffIds;
        vIds.erase(std::remove(vIds.begin(), vIds.end(), nBuffId), vIds.end());
    }
}

void CBattleMgr::ClearDelBufferInfo()
{
    for (SDelBufferInfo* pInfo : m_vDelBuffer)
        delete pInfo;
    m_vDelBuffer.clear();
}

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
