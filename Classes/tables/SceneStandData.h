#pragma once

#include <vector>

#include "tables/TableBaseInfo.h"

// One round's stand entry of a stage.
struct SRoundInfo
{
    int nRate = 0;
    int nStand = 0;
};

// The stand entries of a stage's 30 rounds (id = the stage id). Most stages fill only
// their first rounds: the rounds up to the last one set to something other than 0 are
// kept, the rest read 0.
class CSceneStandData : public CTableBaseInfo
{
public:
    static const int ROUND_COUNT = 30;

    void SetRound(int nIndex, int nRate, int nStand);
    int GetRate(int nIndex) const;
    int GetStand(int nIndex) const;
    // Gives back the room kept for rounds to come once every round is set.
    void ShrinkToFit() { m_vRound.shrink_to_fit(); }

private:
    std::vector<SRoundInfo> m_vRound;
};
