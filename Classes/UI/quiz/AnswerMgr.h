#pragma once

#include <string>

class CPropertyPicture;

// The answer judge: right, wrong and perfect answers and the skill uses they trigger, and
// the one place where quiz and element pictures are looked up.
class CAnswerMgr
{
public:
    CAnswerMgr() = default;

    // Pictures of an element-picture row, each "" when the row is missing or the table is
    // not loaded. The element bead ('image2') of an element row.
    std::string GetPlayerHeadBeadPic(int nElement) const;
    // The head frame ('image3') of a grade row (card quality + 1).
    std::string GetPlayerHeadPicBg(int nRow) const;
    // The full-body card frame ('image7') of a grade row.
    std::string GetCardFramePic(int nRow) const;
    // The picture of a question class (answer-type 'image'); "" when the row is missing.
    std::string GetAnswerTypeImage(int nClass) const;
    // Entry i (from 1) of a text answer set.
    std::string GetAnswerText(int nSet, int nIndex) const;
    // The entries of a text or picture answer set; 0 when the set is missing.
    int GetTextNums(int nSet) const;
    int GetImageNums(int nSet) const;

private:
    static const CPropertyPicture* FindRow(int nRow);
};
