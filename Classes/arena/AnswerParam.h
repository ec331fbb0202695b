#pragma once

// One arena participant's cumulative answer record at the end of a round, all values since the
// start of the race fight. Taken from and returned to the object-pool manager's answer pool; a
// reused record keeps its last values until it is written.
struct AnswerParam
{
    int m_nTime = 0;      // hundredths of a second
    int m_nAnswerNum = 0; // questions answered
    int m_nRightNum = 0;  // right answers
};
