#pragma once

// One gold purchase's result as the server reports it.
class CTouchGoldData
{
public:
    int nUseNum = 0;   // the day's use number
    int nCostRune = 0; // rune spent
    int nGetGold = 0;  // gold gained
    int nMultiple = 0; // the multiple the server applied
};
