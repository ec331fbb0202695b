#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "arena/ArenaAnswerInfo.h"
#include "arena/ArenaPlayer.h"
#include "arena/ArenaPromoteRankBaseData.h"
#include "arena/ArenaRankBaseData.h"

// The arena state of the player record: the arena being raced, the ten participants (the
// player is index 9), the answers shown for the current question, the passed marks of the
// current round, the player's arena points, the last ranking page and the values and
// promotion rows of the last race result. Main thread only.
class CArenaHelper
{
public:
    static constexpr int PARTICIPANT_COUNT = 10;
    static constexpr int ANSWER_SLOT_COUNT = 9;

    CArenaHelper();
    CArenaHelper(const CArenaHelper&) = delete;
    CArenaHelper& operator=(const CArenaHelper&) = delete;

    // Everything back to a new login's state.
    void Reset();
    // The passed marks, the ranking rows and the promotion rows of a race before it starts.
    void ResetRoundData();
    // The arena and tournament entries of today (player numbers 24 and 25) back to 0; the
    // tournament screen redraws its entries.
    void ResetDayData();

    // Resets and returns the participant at list position 0 to 9; null outside.
    CArenaPlayer* CreateArenaPlayer(int nPos);
    // The participant of that index; null outside 0 to 9 or when none has it.
    CArenaPlayer* GetArenaPlayer(int nIndex) const;
    // The participant at list position 0 to 9 (the order of the last ranking); null outside.
    CArenaPlayer* GetArenaPlayerByPos(int nPos) const;

    // The player's record of a round, on participant 9.
    void UpdateArenaAnswer(int nRound, int nAnswerNum, int nTime, int nRightNum);

    // One question of an arena fight: the others' answers are replayed and shown.
    void CreateArenaAnswerEffect();
    // The player answered (or a new question starts): the shown answers slide out once no
    // slide is in progress.
    void SetIsAnswered(bool bAnswered);
    bool GetIsAnswered() const { return m_bAnswered; }
    // The answer time ran out: the shown answers slide out at once.
    void HideArenaAnswerInfo();
    // Starts the banners of the participants who passed since the last ones.
    void CreatePassEffect();
    // The next banner, in index order, or the end of the sequence.
    void ShowPassedInfo();
    // Stops the banners and drops the ones not shown.
    void ResetPassedEffect();
    void AddPassedMarkId(int nIndex);
    // Writes answer slot 0 to 8 for a time above 0 only.
    void SetAnswerInfo(int nSlot, int nCardId, float fTime, bool bRight);
    const ArenaAnswerInfo& GetAnswerInfo(int nSlot) const { return m_vecAnswerInfo[nSlot]; }
    // The slots by time, the empty ones (time 0) first.
    void SortArenaAnswer();

    // Orders the participants for the fight's current round: those with a record of it by
    // fewer answers, then less time; those without one after them; equal keys keep their order.
    void SortArenaPlayer();
    static bool SortArena(const CArenaPlayer* pA, const CArenaPlayer* pB, int nRound);

    // The arena of the player's arena points: the first row by id whose range holds them (an
    // upper limit of 0 or less has no top); 0 when none does.
    int GetEnterArenaId() const;
    // Whether a race may be entered; sets the arena id and tells the player why not.
    bool EnterAreanCheck();
    // Asks for the ranking page of the player's arena (request 219 with arena 0, page 0).
    bool GetArenaRank() const;

    void AddArenaRankData(uint64_t nPlayerId, int nArenaPoint, const std::string& strName, int nRank);
    const std::vector<ArenaRankBaseData>& GetArenaRankData() const { return m_vecRankData; }
    void ClearArenaRankData() { m_vecRankData.clear(); }
    void SetPromoteRankData(uint64_t nPlayerId, int nRank, const std::string& strName, int nArenaPoint);
    std::vector<ArenaPromoteRankBaseData>& GetPromoteRankData() { return m_vecPromoteRankData; }
    void ResetPromoteRankData() { m_vecPromoteRankData.clear(); }

    void SetArenaPoint(int nPoints) { m_nArenaPoint = nPoints; }
    int GetArenaPoint() const { return m_nArenaPoint; }
    const std::set<int>& GetPassedMark() const { return m_setPassedMark; }
    std::set<int>& GetNewPassedMark() { return m_setNewPassedMark; }
    int GetPassedRound() const { return m_nPassedRound; }

    // The arena being entered or raced; -1 after the forward that follows a fight.
    int m_nArenaId = 0;
    // The player's standing number that selects the arena.
    int m_nArenaPoint = 0;

    // The last race result.
    int m_nOldArenaId = 0;
    int m_nNewArenaId = 0;
    int m_nTopArenaId = 0;
    int m_nTopRank = 0;
    int m_nOldRank = 0;
    int m_nNewRank = 0;
    int m_nPointChange = 0;
    int m_nRacePlace = 0;
    int m_nCouponChange = 0;
    int m_nReward = 0;
    unsigned char m_bExtraRow = 0;
    int m_nRankRise = 0;

private:
    std::vector<std::unique_ptr<CArenaPlayer>> m_vecArenaPlayer;
    std::vector<ArenaAnswerInfo> m_vecAnswerInfo;
    std::set<int> m_setPassedMark;
    int m_nPassedRound = -1;
    std::set<int> m_setNewPassedMark;
    bool m_bAnswered = false;
    std::vector<ArenaRankBaseData> m_vecRankData;
    std::vector<ArenaPromoteRankBaseData> m_vecPromoteRankData;
};
