/*
 * Keeps the player's entry count and time per activity, the best result per stage, and the
 * ranking's data with its row widgets. The reply handlers fill the data, and
 * RefreshActivityRankListData then copies the ranking into the open screen's list. The row widgets
 * are created once with the helper and used again for each refresh, so the helper, not the list,
 * decides how long they live.
 */
#include "dungeon/ActivityHelper.h"

#include "engine/ListView.h"
#include "engine/Widget.h"

#include "UI/dungeon/ActivityListItemUI.h"
#include "UI/dungeon/ActivityRankUI.h"
#include "UI/framework/UIManager.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

CActivityHelper::CActivityHelper()
{
    for (CActivityListItemUI*& pRow : m_pRowUI)
        pRow = new CActivityListItemUI();
}

CActivityHelper::~CActivityHelper()
{
    for (CActivityListItemUI* pRow : m_pRowUI)
    {
        // ReleaseUI must come first, since the row may be gone after release.
        pRow->ReleaseUI();
        pRow->release();
    }
}

int CActivityHelper::GetGoActivityNum(int nActivity) const
{
    auto it = m_mapGoActivityNum.find(nActivity);
    return it != m_mapGoActivityNum.end() ? it->second.nCount : 0;
}

void CActivityHelper::ResetGoActivityNum(int nActivity)
{
    auto it = m_mapGoActivityNum.find(nActivity);
    // Only the count is reset; the recorded time stays, and an unknown activity gets no entry.
    if (it != m_mapGoActivityNum.end())
        it->second.nCount = 0;
}

uint64_t CActivityHelper::GetGoActivityTime(int nActivity) const
{
    auto it = m_mapGoActivityNum.find(nActivity);
    return it != m_mapGoActivityNum.end() ? it->second.uTime : 0;
}

void CActivityHelper::RefreshGoActivityInfo(int nActivity, int nStartHour, int nEndHour)
{
    const CTimeMgr* pClock = Logic() != nullptr ? Logic()->GetTimeMgr() : nullptr;
    if (pClock == nullptr)
        return;
    const uint64_t uNow = pClock->GetTimestamp();
    uint64_t uLast = GetGoActivityTime(nActivity);
    // No time recorded yet counts as now, so a first call inside the hours keeps the count.
    if (uLast == 0)
    {
        uLast = uNow;
        SetGoActivityTime(nActivity, uLast);
    }
    const uint64_t uDayStart = pClock->GetEarlyTimestamp();
    const bool bToday = uLast >= uDayStart;
    // Hours since midnight, rounded down: 45000 seconds give 12. The -1 avoids an unsigned
    // underflow for a time before today.
    const long long nHour = bToday ? static_cast<long long>((uLast - uDayStart) / 3600) : -1;
    // Both hours are inclusive, so 12 to 14 lasts until 14:59:59. A time recorded at 11 causes one
    // more reset on the first call at 12; that stores a time inside the hours, and the count then
    // stands for the day.
    if (!bToday || nHour < nStartHour || nHour > nEndHour)
    {
        GoActivityNum& entry = m_mapGoActivityNum[nActivity];
        entry.nCount = 0;
        entry.uTime = uNow;
    }
}

// A higher score wins, and at equal scores the shorter time: after 500 in 80, 500 in 72 changes
// only the time. The flag is set here but not cleared, so a worse result leaves it as it was.
void CActivityHelper::UpDataActivityScore(int nStage, const ActivityScore& score)
{
    auto it = m_mapActivityScore.find(nStage);
    if (it == m_mapActivityScore.end())
    {
        m_mapActivityScore[nStage] = score;
        if (score.nScore > 0)
            m_bNewBest = true;
        return;
    }
    ActivityScore& best = it->second;
    if (score.nScore > best.nScore)
    {
        best = score;
        m_bNewBest = true;
    }
    else if (score.nScore == best.nScore && score.nTime < best.nTime)
    {
        best.nTime = score.nTime;
        if (score.nTime > 0)
            m_bNewBest = true;
    }
}

const ActivityScore* CActivityHelper::GetActivityScore(int nStage) const
{
    auto it = m_mapActivityScore.find(nStage);
    // Points into the map, so it must not be used after ClearActivityInfo.
    return it != m_mapActivityScore.end() ? &it->second : nullptr;
}

void CActivityHelper::ClearActivityInfo()
{
    m_mapGoActivityNum.clear();
    m_mapActivityScore.clear();
}

CFinishActivityInfo* CActivityHelper::GetFinishActivityInfo(int nIndex)
{
    return nIndex >= 0 && nIndex < RANK_ROWS ? &m_Rows[nIndex] : nullptr;
}

CActivityListItemUI* CActivityHelper::GetActivityListItem(int nIndex)
{
    return nIndex >= 0 && nIndex < RANK_ROWS ? m_pRowUI[nIndex] : nullptr;
}

bool CActivityHelper::RefreshActivityRankListData()
{
    CActivityRankUI* pRank = CUIManager::FindScreen<CActivityRankUI>(EUIType_ActivityRankUI);
    engine::ListView* pList = pRank != nullptr ? pRank->GetListView() : nullptr;
    if (pList == nullptr)
        return false;
    // The list is emptied first because the same row widgets are pushed again below.
    pList->removeAllItems();
    for (CActivityListItemUI* pRow : m_pRowUI)
        pRow->InitUI();
    // The player's own panel goes in before the ranking rows and so stands at the top.
    if (engine::Widget* pOwn = pRank->GetInsertPanel())
    {
        pList->pushBackCustomItem(pOwn);
        pRank->SetInsertData();
    }
    // m_nRankNum holds the count as sent and can exceed the array, hence both limits.
    for (int i = 0; i < m_nRankNum && i < RANK_ROWS; ++i)
    {
        m_pRowUI[i]->AddActivityInfoToList(m_Rows[i]);
        if (m_pRowUI[i]->GetRoot() != nullptr)
            pList->pushBackCustomItem(m_pRowUI[i]->GetRoot());
    }
    pList->refreshView();
    return true;
}
