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
    // The picture of a question class (answer-type 'image'); "" when the row is missing.
    std::string GetAnswerTypeImage(int nClass) const;
    // The entries of a text or picture answer set; 0 when the set is missing.
    int GetTextNums(int nSet) const;
    int GetImageNums(int nSet) const;
};
