#pragma once

#include <cstdint>
#include <string>

// One row of an activity stage's ranking as reply 30199 gives it. The client shows the name,
// the rank, the three shown values and the cards, and keeps the rest unread.
class CFinishActivityInfo
{
public:
    static const int CARD_COUNT = 5;

    CFinishActivityInfo() = default;

    // Every number 0, the name empty.
    void ClearActivityInfo();

    int m_nKept1 = 0;
    uint64_t m_uKept2 = 0;
    int m_nThirdValue = 0;
    float m_fKept3 = 0.0f;
    uint64_t m_uKept4 = 0;
    int m_nCardId[CARD_COUNT] = {};
    int m_nCardSecond[CARD_COUNT] = {};
    int m_nCardStar[CARD_COUNT] = {};
    std::string m_strName;
    int m_nRank = 0;
    int m_nSecondValue = 0;
    int m_nFirstValue = 0;
};
