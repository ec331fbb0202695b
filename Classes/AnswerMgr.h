#pragma once

// The answer judge: right, wrong and perfect answers and the skill uses they trigger.
class CAnswerMgr
{
public:
    CAnswerMgr() = default;
};
