/*
 * Keeps progress per stage and per chapter in two maps, where the chapter's star total is derived
 * from its stages. A new star result enters through the stage setter, which stores it and then
 * recomputes the chapter that the stage's table row names. Lookups return null for an id without
 * an entry.
 */
#include "FubenMgr.h"

#include "ETable.h"
#include "Fuben.h"
#include "FubenBase.h"
#include "Player.h"
#include "TableDataMgr.h"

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

const FubenBaseData* CFubenMgr::GetFubenBaseDataById(int nStage) const
{
    auto it = m_mapFubenBaseData.find(nStage);
    // The pointer refers into the map and stays valid until its entry is erased, as Reset does.
    return it != m_mapFubenBaseData.end() ? &it->second : nullptr;
}

const CFubenData* CFubenMgr::GetFubenMapDataByID(int nChapter) const
{
    auto it = m_mapFubenData.find(nChapter);
    return it != m_mapFubenData.end() ? &it->second : nullptr;
}

void CFubenMgr::SetFubenBaseStar(int nStage, int nStars)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (CPlayer::m_pInstance == nullptr || pTables == nullptr)
        return;
    const CFubenBase* pStage = pTables->GetData<CFubenBase>(TABLE_FUBEN_BASE, nStage);
    if (pStage == nullptr)
        return;
    FubenBaseData& data = m_mapFubenBaseData[nStage];
    // Only a better result is kept: 2 stars after 3 leave 3.
    if (data.nStar < nStars)
        data.nStar = nStars;
    RefreshFubenStarsByID(pStage->GetMap());
}

void CFubenMgr::RefreshFubenStarsByID(int nChapter)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CFuben* pChapter = pTables != nullptr ? pTables->GetData<CFuben>(TABLE_FUBEN, nChapter) : nullptr;
    if (pChapter == nullptr)
        return;
    int nSum = 0;
    for (int nStage : pChapter->GetFubenBaseSet())
    {
        const FubenBaseData* pData = GetFubenBaseDataById(nStage);
        // Counting ends at the first stage without a star, so stars of 3, 2, 0, 3 give 5, not 8.
        if (pData == nullptr || pData->nStar < 1)
            break;
        nSum += pData->nStar;
    }
    // A sum of 0 skips the update, so a total stored earlier stays as it was.
    if (nSum != 0)
        UpdateFubenMapDataByID(nChapter, nSum);
}
