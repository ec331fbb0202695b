/*
 * Reports success at once; the start-up step has no failing path.
 */
#include "AnswerRandMgr.h"

bool CAnswerRandMgr::InitMgr()
{
    return true;
}
