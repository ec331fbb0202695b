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
    // Every stage's entries today back to 0.
    void ResetDayData() { ResetFubenBaseEnterNum(); }
    void ResetFubenBaseEnterNum();

    // Null when the stage or chapter has no record. The sweep and reset replies write a
    // stage's entries through the record.
    FubenBaseData* GetFubenBaseDataById(int nStage);
    const FubenBaseData* GetFubenBaseDataById(int nStage) const;
    const CFubenData* GetFubenMapDataByID(int nChapter) const;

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

    // Makes the dungeon map select the newest open chapter when it is shown.
    bool m_bJumpToNewest = false;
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
