#include "dungeon/FubenMgr.h"
#include "game/Roots.h"

#include "game/Player.h"
#include "tables/ETable.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/TableDataMgr.h"

namespace
{
} // namespace

void CFubenMgr::Reset()
{
    m_mapFubenBaseData.clear();
    m_mapFubenData.clear();
}

void CFubenMgr::ResetFubenBaseEnterNum()
{
    for (auto& entry : m_mapFubenBaseData)
        entry.second.nEnterNum = 0;
}

FubenBaseData* CFubenMgr::GetFubenBaseDataById(int nStage)
{
    auto it = m_mapFubenBaseData.find(nStage);
    return it != m_mapFubenBaseData.end() ? &it->second : nullptr;
}

const FubenBaseData* CFubenMgr::GetFubenBaseDataById(int nStage) const
{
    auto it = m_mapFubenBaseData.find(nStage);
    return it != m_mapFubenBaseData.end() ? &it->second : nullptr;
}

const CFubenData* CFubenMgr::GetFubenMapDataByID(int nChapter) const
{
    auto it = m_mapFubenData.find(nChapter);
    return it != m_mapFubenData.end() ? &it->second : nullptr;
}

FubenBaseData* CFubenMgr::MakeFubenBaseData(int nStage)
{
    if (CPlayer::m_pInstance == nullptr || FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage) == nullptr)
        return nullptr;
    return &m_mapFubenBaseData[nStage];
}

void CFubenMgr::SetFubenBaseStar(int nStage, int nStars)
{
    FubenBaseData* pData = MakeFubenBaseData(nStage);
    if (pData == nullptr)
        return;
    if (pData->nStar < nStars)
        pData->nStar = nStars;
    RefreshFubenStarsByID(FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage)->GetOwnerId());
}

void CFubenMgr::SetFubenBaseEnterNum(int nStage, int nCount)
{
    FubenBaseData* pData = MakeFubenBaseData(nStage);
    if (pData == nullptr)
        return;
    const int nLimit = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage)->GetNum();
    if (nLimit > 0 && pData->nEnterNum < nLimit)
        pData->nEnterNum = nCount;
}

void CFubenMgr::SetFubenStarReward(int nChapter, int nTier, int nTaken)
{
    auto it = m_mapFubenData.find(nChapter);
    if (it == m_mapFubenData.end() || nTier <= 0)
        return;
    it->second.mapStarReward[nTier] = static_cast<unsigned char>(nTaken);
}

void CFubenMgr::RefreshFubenStarsByID(int nChapter)
{
    const CFuben* pChapter = FindRecord<CFuben>(TABLE_FUBEN, nChapter);
    if (pChapter == nullptr)
        return;
    int nSum = 0;
    for (int nStage : pChapter->GetFubenBaseSet())
    {
        const FubenBaseData* pData = GetFubenBaseDataById(nStage);
        if (pData == nullptr || pData->nStar < 1)
            break;
        nSum += pData->nStar;
    }
    if (nSum != 0)
        UpdateFubenMapDataByID(nChapter, nSum);
}
