#pragma once

#include "BaseMgr.h"

// Rolls the bead classes and colours and draws the questions by class and difficulty.
class CAnswerRandMgr : public CBaseMgr
{
public:
    CAnswerRandMgr() = default;

    // Loads the question pools; called once by the delayed start-up.
    bool InitMgr();
};
