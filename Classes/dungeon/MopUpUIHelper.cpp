#include "dungeon/MopUpUIHelper.h"

#include "battle/ClientBattleCache.h"
#include "tables/ETable.h"
#include "tables/FubenBase.h"
#include "tables/TableDataMgr.h"

void CMopUpUIHelper::ClearMopDropCache()
{
    for (SMopDropCache& cache : m_arrMopDropCache)
        cache = SMopDropCache();
    m_nFubenBaseId = 0;
    m_mapCardGetState.clear();
    m_nCardGetIndex = 0;
}

void CMopUpUIHelper::AddMopDropItemCache(int nRun, const DropParam& drop)
{
    if (!IsRun(nRun))
        return;
    if (drop.nType == DropParam::DROP_CARD)
        m_arrMopDropCache[nRun].vecCard.push_back(drop.nId);
    else if (drop.nType == DropParam::DROP_ITEM)
        ++m_arrMopDropCache[nRun].mapItem[drop.nId];
}

void CMopUpUIHelper::SetMopDropOtherCache(int nRun, int nStage)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CFubenBase* pStage =
        pTables != nullptr ? pTables->GetData<CFubenBase>(TABLE_FUBEN_BASE, nStage) : nullptr;
    if (!IsRun(nRun) || pStage == nullptr)
        return;
    m_arrMopDropCache[nRun].nMoney = pStage->GetMoney();
    m_arrMopDropCache[nRun].nExp = pStage->GetExp();
    m_nFubenBaseId = nStage;
}

void CMopUpUIHelper::AddCardGetState(int nCard, bool bNew)
{
    m_mapCardGetState.emplace(nCard, bNew);
}

bool CMopUpUIHelper::GetCardGetState()
{
    auto it = m_mapCardGetState.find(m_nCardGetIndex++);
    return it != m_mapCardGetState.end() && it->second;
}

int CMopUpUIHelper::GetMopDropMoney(int nRun) const
{
    return IsRun(nRun) ? m_arrMopDropCache[nRun].nMoney : 0;
}

int CMopUpUIHelper::GetMopDropExp(int nRun) const
{
    return IsRun(nRun) ? m_arrMopDropCache[nRun].nExp : 0;
}

bool CMopUpUIHelper::GetMopDropCard(int nRun, std::vector<int>& vCards) const
{
    if (!IsRun(nRun))
        return false;
    vCards = m_arrMopDropCache[nRun].vecCard;
    return true;
}

bool CMopUpUIHelper::GetMopDropItem(int nRun, std::map<int, int>& mapItems) const
{
    if (!IsRun(nRun))
        return false;
    mapItems = m_arrMopDropCache[nRun].mapItem;
    return true;
}
