#pragma once

#include <map>
#include <string>

#include "arena/ArenaCardParam.h"

struct AnswerParam;

// One of the ten participants of an arena race: the other nine players' recorded line-ups and
// cumulative answers per round, or the player (index 9). The records come from the object
// pool, which owns their memory; Reset hands them back.
class CArenaPlayer
{
public:
    static constexpr int CARD_COUNT = 5;
    static constexpr int ROUND_COUNT = 6;
    static constexpr int PLAYER_INDEX = 9;

    CArenaPlayer();
    CArenaPlayer(const CArenaPlayer&) = delete;
    CArenaPlayer& operator=(const CArenaPlayer&) = delete;

    void Reset();

    // Slots above 4 are ignored.
    void SetArenaCard(int nSlot, int nCardId, int nLevel, int nStar);
    // Null outside 0 to 4.
    const ArenaCardParam* GetArenaCard(int nSlot) const;
    int GetCaptainCardId() const { return m_arrCard[0].m_nCardId; }
    const ArenaCardParam& GetCaptainCardParam() const { return m_arrCard[0]; }

    // False for a round outside 0 to 5 or without a record to take from the pool; a round
    // stored again is overwritten.
    bool PushArenaAnswer(int nRound, int nAnswerNum, int nTime, int nRightNum);
    // Null outside 0 to 5 or without a record.
    const AnswerParam* GetAnswerParamByRoundNum(int nRound) const;
    int GetAnswerRoundCount() const { return static_cast<int>(m_mapAnswerParam.size()); }

    // The participant's time (seconds) and answers of round r alone; nothing is written without
    // the records needed.
    void GetAnswerTimeByRound(int nRound, float& fTime, int& nAnswerNum) const;
    // Replays one answer of the round: fTime gets the round's time, bRight whether it was
    // right. The caller starts them at 0 and false.
    void GetAnswerInfoByRound(int nRound, float& fTime, bool& bRight);
    // Every recorded answer up to the end of the round has been replayed, or there is no
    // record of it.
    bool GetIsPassedByRound(int nRound) const;

    int m_nIndex = -1; // 0 to 8 the others, 9 the player, -1 an empty slot
    std::string m_strName;
    int m_nLevel = 0;
    bool m_bCardKnown = false;
    int m_nLastRank = -1;
    int m_nShowRightNum = 0;
    int m_nShowWrongNum = 0;

private:
    std::map<int, AnswerParam*> m_mapAnswerParam;
    ArenaCardParam m_arrCard[CARD_COUNT];
};
