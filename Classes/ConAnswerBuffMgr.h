#pragma once

// Buffs of consecutive right answers.
class CConAnswerBuffMgr
{
public:
    CConAnswerBuffMgr() = default;
};
