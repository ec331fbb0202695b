#pragma once

#include "tables/TableBaseInfo.h"

// One round's stand entry of a stage.
struct SRoundInfo
{
    int nRate = 0;
    int nStand = 0;
};

// The stand entries of a stage's 30 rounds (id = the stage id).
class CSceneStandData : public CTableBaseInfo
{
public:
    static const int ROUND_COUNT = 30;

    void SetRound(int nIndex, int nRate, int nStand);
    int GetRate(int nIndex) const;
    int GetStand(int nIndex) const;

private:
    SRoundInfo m_round[ROUND_COUNT];
};
