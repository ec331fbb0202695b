#pragma once

// One participant's cumulative answer record of a round, used to replay other players'
// answers. Taken from and returned to the object-pool manager's answer pool.
struct AnswerParam
{
    int nTime = 0;      // hundredths of a second
    int nAnswerNum = 0; // questions answered
    int nRightNum = 0;  // right answers
};
