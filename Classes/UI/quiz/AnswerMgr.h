#pragma once

#include <string>

// The answer judge: right, wrong and perfect answers and the skill uses they trigger.
class CAnswerMgr
{
public:
    CAnswerMgr() = default;

    // The head frame ('image3') of an element-picture row; "" when the row is missing or
    // the table is not loaded.
    std::string GetPlayerHeadPicBg(int nRow) const;
};
