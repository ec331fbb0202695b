#pragma once

// The scripted first fight: its stage, rounds, cards, monsters, questions and bead colours.
class CNewbieData
{
public:
    CNewbieData() = default;
};
