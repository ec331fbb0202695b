/*
 * Keeps stage and chapter progress in two maps and answers unlock questions by combining them with
 * the static tables. Stars flow from stage to chapter: storing a stage's stars recomputes the
 * total of the chapter that owns it, and reward tiers can be marked only once a total has created
 * the chapter's record. The lookups create no records, so a stage without one simply counts as not
 * passed.
 */
#include "dungeon/FubenMgr.h"

#include <set>

#include "game/Roots.h"

#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/framework/UIManager.h"
#include "arena/ArenaHelper.h"
#include "arena/ArenaSend.h"
#include "arena/FinalMgr.h"
#include "game/Player.h"
#include "tables/ActivityData.h"
#include "tables/ETable.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/TableDataMgr.h"

namespace
{
const CFubenBase* Stage(int nStage)
{
    return FindRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
}

const CFuben* Chapter(int nChapter)
{
    return FindRecord<CFuben>(TABLE_FUBEN, nChapter);
}

// The set runs in ascending id order and the first id the stage table knows decides: with ids 5, 6
// and 7 and no record for 5, the level of stage 6 is returned.
int FirstStageLevel(const std::set<int>& setStages)
{
    for (int nStage : setStages)
    {
        if (const CFubenBase* pStage = Stage(nStage))
            return pStage->GetNeedLevel();
    }
    return 0;
}
} // namespace

void CFubenMgr::Reset()
{
    m_mapFubenBaseData.clear();
    m_mapFubenData.clear();
}

void CFubenMgr::ResetDayData()
{
    // The stored counts are zeroed before the open list is told to redraw; the other way round it
    // could still show the old entries.
    ResetFubenBaseEnterNum();
    if (CFubenBaseListUI* pList = CUIManager::FindScreen<CFubenBaseListUI>(EUIType_FubenBaseListUI))
        pList->ResetFubenBaseEnterNum();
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
    // The table check stands before operator[], which would otherwise create a record for any id.
    // It also lets the setters look the stage up again without a null test.
    if (ThePlayer() == nullptr || Stage(nStage) == nullptr)
        return nullptr;
    return &m_mapFubenBaseData[nStage];
}

void CFubenMgr::SetFubenBaseStar(int nStage, int nStars)
{
    FubenBaseData* pData = MakeFubenBaseData(nStage);
    if (pData == nullptr)
        return;
    // A stored 3 survives a new 2; the chapter total is recomputed either way.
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
    // With a limit of 3, a stored 2 takes the new count, while a stored 3 ignores it until the
    // entries are reset. A limit of 0 or less leaves the count alone, though the record has been
    // made by then.
    if (nLimit > 0 && pData->nEnterNum < nLimit)
        pData->nEnterNum = nCount;
}

void CFubenMgr::SetFubenStarReward(int nChapter, int nTier, int nTaken)
{
    auto it = m_mapFubenData.find(nChapter);
    if (it == m_mapFubenData.end() || nTier <= 0)
        return;
    // A tier that is new to the map is added here; a stored 0 still reads as not taken in
    // IsGetAllStarReward.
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
        // Stages with 3, 2, 0 and 3 stars give 5: the gap ends the sum, and stars behind it do not
        // count.
        if (pData == nullptr || pData->nStar < 1)
            break;
        nSum += pData->nStar;
    }
    // Writing a 0 would create a record for a chapter without progress.
    if (nSum != 0)
        UpdateFubenMapDataByID(nChapter, nSum);
}

bool CFubenMgr::GetFubenBaseIsPassed(int nStage) const
{
    const FubenBaseData* pData = GetFubenBaseDataById(nStage);
    // A record made by an entry alone has 0 stars and does not count as passed.
    return pData != nullptr && pData->nStar >= 1;
}

bool CFubenMgr::GetFubenIsPassedByID(int nChapter) const
{
    const CFuben* pChapter = Chapter(nChapter);
    if (pChapter == nullptr)
        return false;
    // A chapter with an empty stage set passes, since no stage can fail the test.
    for (int nStage : pChapter->GetFubenBaseSet())
    {
        if (!GetFubenBaseIsPassed(nStage))
            return false;
    }
    return true;
}

bool CFubenMgr::GetFrontFubenIsPassed(int nChapter) const
{
    const CFuben* pChapter = Chapter(nChapter);
    if (pChapter == nullptr)
        return false;
    for (int nFront : pChapter->GetFrontFuben())
    {
        if (!GetFubenIsPassedByID(nFront))
            return false;
    }
    return true;
}

bool CFubenMgr::GetFrontFubenBaseIsPassed(int nStage) const
{
    const CFubenBase* pStage = Stage(nStage);
    const CFuben* pChapter = pStage != nullptr ? Chapter(pStage->GetOwnerId()) : nullptr;
    if (pChapter == nullptr)
        return false;
    for (int nEarlier : pChapter->GetFubenBaseSet())
    {
        // Ascending ids make this the end of the earlier stages: for stage 103 among 101 to 104,
        // only 101 and 102 are tested.
        if (nEarlier >= nStage)
            break;
        if (!GetFubenBaseIsPassed(nEarlier))
            return false;
    }
    return true;
}

int CFubenMgr::GetFubenOpenLevel(int nChapter) const
{
    const CFuben* pChapter = Chapter(nChapter);
    return pChapter != nullptr ? FirstStageLevel(pChapter->GetFubenBaseSet()) : 0;
}

int CFubenMgr::GetActivityOpenLevel(int nActivity) const
{
    const CActivityData* pActivity = FindRecord<CActivityData>(TABLE_ACTIVITY, nActivity);
    return pActivity != nullptr ? FirstStageLevel(pActivity->GetFubenIds()) : 0;
}

bool CFubenMgr::IsGetAllStarReward(int nChapter) const
{
    const CFuben* pChapter = Chapter(nChapter);
    if (pChapter == nullptr)
        return true;
    const CFubenData* pData = GetFubenMapDataByID(nChapter);
    for (const auto& tier : pChapter->GetStarReward())
    {
        // Tested inside the loop so that a chapter without tiers still returns true when it has no
        // record.
        if (pData == nullptr)
            return false;
        auto it = pData->mapStarReward.find(tier.first);
        if (it == pData->mapStarReward.end() || it->second == 0)
            return false;
    }
    return true;
}

void CFubenMgr::ForwardUIByFubenBaseId(int nStage)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || pPlayer->GetDynamicData() == nullptr || pPlayer->GetArenaHelper() == nullptr)
        return;
    // An id the stage table lacks opens nothing, yet the current stage and arena are still
    // forgotten below.
    if (const CFubenBase* pStage = Stage(nStage))
    {
        switch (pStage->GetSceneType())
        {
            case CPlayer::FUBEN_TYPE_ARENA:
                pPlayer->GetArenaHelper()->GetArenaRank();
                break;
            case CPlayer::FUBEN_TYPE_FINAL:
                // A negative final id opens a panel at once; otherwise only the request goes out
                // and no screen is opened here.
                if (pPlayer->GetFinalMgr()->GetFinalId() < 0)
                {
                    if (Screens() != nullptr)
                        Screens()->ShowPanel(EUIType_MainSecondaryUI);
                }
                else
                {
                    CArenaSend::SendFinalInit();
                }
                break;
            case CPlayer::FUBEN_TYPE_ACTIVITY:
                if (Screens() != nullptr)
                    Screens()->ShowPanel(EUIType_ActivityFubenListUI);
                break;
            default:
                if (Screens() != nullptr)
                    Screens()->ShowPanel(EUIType_FubenBaseListUI);
                // Set in this branch alone, so that the back button of the stage list opened here
                // leads to the dungeon map.
                m_nBackUIType = EUIType_FubenUI;
                break;
        }
    }
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_CUR_FUBEN, -1);
    pPlayer->GetArenaHelper()->m_nArenaId = -1;
}
