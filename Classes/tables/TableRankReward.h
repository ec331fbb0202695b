#pragma once

#include <map>
#include <vector>

#include "tables/SerialTable.h"

// topprize.tab: the rewards of the arena and PvP rankings, with the look-up of the row that
// rewards a rank. Rows are indexed by ranking kind, then sub-kind.
class CTableRankReward : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;

    // The reward id of a rank among nParticipants, 0 when no row covers it.
    int GetRewardId(int nSubKind, int nRank, int nParticipants, int nKind) const;

private:
    // The ranks nLow to nHigh of one row; kept as a range however wide it is.
    struct SRankRange
    {
        int nLow;
        int nHigh;
        int nId;
    };
    struct SRankIndex
    {
        std::vector<SRankRange> vRange; // row order: the first row covering a rank wins
        int nShareStart = 0;            // 0: none
        std::map<float, int> mapShare;  // "behind" share -> id, ascending
    };

    void IndexRow(int nId, int nKind, int nSubKind, float fTop, float fBehind);
    const SRankIndex* FindIndex(int nKind, int nSubKind) const;

    std::map<int, std::map<int, SRankIndex>> m_mapIndex;
};
