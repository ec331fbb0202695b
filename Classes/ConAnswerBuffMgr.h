#pragma once

// Buffs of consecutive right answers.
class CConAnswerBuffMgr
{
public:
    CConAnswerBuffMgr() = default;

    // Forgets the combo buff on the heroes without touching the cards; none is set yet.
    void Reset() {}
};
