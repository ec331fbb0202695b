#pragma once

#include <map>

#include "UI/framework/UIType.h"

// One stage's progress.
struct FubenBaseData
{
    int nEnterNum = 0; // times entered today
    int nStar = 0;     // best star count
};

// One chapter's progress: its star total and the star-reward tiers taken (by star need).
struct CFubenData
{
    int nStar = 0;
    std::map<int, unsigned char> mapStarReward;
};

// The player's dungeon progress: per stage the entries today and the best stars, per
// chapter (a dungeon map) its star total and the tiers taken. Records exist only for stages
// of the stage table and for chapters whose total is not 0. Main thread only.
class CFubenMgr
{
public:
    CFubenMgr() = default;

    // Forgets all stage and chapter progress.
    void Reset();
    // The day change: every stage's entries today back to 0, and the open stage list
    // redraws its remaining entries.
    void ResetDayData();
    void ResetFubenBaseEnterNum();

    // Null when the stage or chapter has no record. The sweep and reset replies write a
    // stage's entries through the record.
    FubenBaseData* GetFubenBaseDataById(int nStage);
    const FubenBaseData* GetFubenBaseDataById(int nStage) const;
    const CFubenData* GetFubenMapDataByID(int nChapter) const;

    // A stage with at least one star.
    bool GetFubenBaseIsPassed(int nStage) const;
    // Every stage of the chapter passed; false for a chapter the map table lacks.
    bool GetFubenIsPassedByID(int nChapter) const;
    // Every front chapter passed (true for none); false for a chapter the map table lacks.
    bool GetFrontFubenIsPassed(int nChapter) const;
    // Every earlier stage of the stage's chapter passed (true for the first); false when the
    // stage or its chapter is missing.
    bool GetFrontFubenBaseIsPassed(int nStage) const;
    // The unlocking level of the first stage of the chapter (or the activity) that the stage
    // table has; 0 for none.
    int GetFubenOpenLevel(int nChapter) const;
    int GetActivityOpenLevel(int nActivity) const;
    // Every star tier of the chapter taken; true for a chapter the map table lacks or one
    // without tiers.
    bool IsGetAllStarReward(int nChapter) const;
    // After a fight: opens the screen the stage's kind returns to, then forgets the current
    // stage and the current arena.
    void ForwardUIByFubenBaseId(int nStage);

    // Keeps the better of the stored and the new stars of a stage of the stage table and
    // recomputes its chapter's total; nothing without the player record or the stage record.
    void SetFubenBaseStar(int nStage, int nStars);
    // Stores the entries today of a stage of the stage table, creating its record; the count
    // is taken only for a stage with a daily limit whose stored count is still below it.
    void SetFubenBaseEnterNum(int nStage, int nCount);
    // Marks a tier (above 0) of a chapter that has a record.
    void SetFubenStarReward(int nChapter, int nTier, int nTaken);
    // The chapter's total: the stars of its stages in id order up to the first stage not
    // passed. A total of 0 leaves the chapter as it is; a chapter not in the map table is
    // ignored.
    void RefreshFubenStarsByID(int nChapter);
    // Sets the chapter's total, creating its record.
    void UpdateFubenMapDataByID(int nChapter, int nStars) { m_mapFubenData[nChapter].nStar = nStars; }

    // Makes the dungeon map select the latest reachable chapter whenever it is shown, until
    // the stage list's back button clears it.
    unsigned char m_bJumpToLatest = 1;
    // The screen the stage list's back button opens (164 opens none) and its parameter (the
    // item id of the card or item shown there).
    int m_nBackUIType = EUIType_Count;
    int m_nBackParam = 0;

private:
    // The stage's record, made when the stage table has the stage and the player record
    // exists; null otherwise.
    FubenBaseData* MakeFubenBaseData(int nStage);

    std::map<int, FubenBaseData> m_mapFubenBaseData;
    std::map<int, CFubenData> m_mapFubenData;
};
