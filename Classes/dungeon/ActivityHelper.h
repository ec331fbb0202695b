#pragma once

#include <cstdint>
#include <map>

#include "core/BaseMgr.h"
#include "dungeon/FinishActivityInfo.h"

class CActivityListItemUI;

// The entries of one activity in its current opening window.
struct GoActivityNum
{
    int nCount = 0;
    uint64_t uTime = 0; // Unix seconds of the last entry; 0 none
};

// The best result on one timed activity stage.
struct ActivityScore
{
    int nScore = 0; // rounds reached
    int nTime = 0;  // seconds used
};

// Activity entries, best results and the last activity ranking, with the ranking's ten row
// widgets, which live as long as the helper.
class CActivityHelper : public CBaseMgr
{
public:
    static const int RANK_ROWS = 10;

    CActivityHelper();
    ~CActivityHelper() override;
    CActivityHelper(const CActivityHelper&) = delete;
    CActivityHelper& operator=(const CActivityHelper&) = delete;

    // Entries of the activity so far (0 when it has none); setting creates its record.
    int GetGoActivityNum(int nActivity) const;
    void SetGoActivityNum(int nActivity, int nNum) { m_mapGoActivityNum[nActivity].nCount = nNum; }
    // The entries of a known activity back to 0; nothing for an activity without a record.
    void ResetGoActivityNum(int nActivity);
    uint64_t GetGoActivityTime(int nActivity) const;
    void SetGoActivityTime(int nActivity, uint64_t uTime) { m_mapGoActivityNum[nActivity].uTime = uTime; }
    void SetGoActivityInfo(int nActivity, const GoActivityNum& info) { m_mapGoActivityNum[nActivity] = info; }
    // The window from nStartHour to nEndHour is about to be shown: an entry made outside it
    // (or on an earlier day) no longer counts, and the count starts again from now.
    void RefreshGoActivityInfo(int nActivity, int nStartHour, int nEndHour);

    // A stage's best result as the server holds it.
    void AddActivityScore(int nStage, const ActivityScore& score) { m_mapActivityScore[nStage] = score; }
    // A new result: it replaces the best on more rounds, or on the same rounds in less time,
    // and then marks the new best.
    void UpDataActivityScore(int nStage, const ActivityScore& score);
    const ActivityScore* GetActivityScore(int nStage) const;
    void ClearActivityScore() { m_mapActivityScore.clear(); }
    // Forgets the entries and the best results (a new login).
    void ClearActivityInfo();

    // Ranking row 0 to 9, null otherwise.
    CFinishActivityInfo* GetFinishActivityInfo(int nIndex);
    CActivityListItemUI* GetActivityListItem(int nIndex);
    // Rebuilds the ranking screen's list; false without that screen or its list.
    bool RefreshActivityRankListData();

    // The ranking header and rows of the last ranking.
    int m_nRankNum = 0;
    int m_nSelfRank = 0;
    int m_nSelfFirstValue = 0;
    int m_nSelfSecondValue = 0;
    // The activity whose stage list was opened last.
    int m_nCurActivityId = 0;
    // The last timed activity fight reported was won, and its result was a new best.
    bool m_bLastFightWon = false;
    bool m_bNewBest = false;

private:
    std::map<int, GoActivityNum> m_mapGoActivityNum;
    std::map<int, ActivityScore> m_mapActivityScore;
    CFinishActivityInfo m_Rows[RANK_ROWS];
    CActivityListItemUI* m_pRowUI[RANK_ROWS] = {};
};
