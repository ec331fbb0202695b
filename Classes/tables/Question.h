#pragma once

#include <string>
#include <string_view>

#include "tables/SharedValue.h"
#include "tables/TableBaseInfo.h"

// The kind of a question's option set.
enum EQuestionType
{
    QUESTION_TYPE_TEXT = 1,  // answertext.tab
    QUESTION_TYPE_IMAGE = 2, // answerimage.tab
};

// Question classes 1 to 8; QUESTION_CLASS_NONE stands for no class.
enum EQuestionClass
{
    QUESTION_CLASS_1 = 1,
    QUESTION_CLASS_2 = 2,
    QUESTION_CLASS_3 = 3,
    QUESTION_CLASS_4 = 4,
    QUESTION_CLASS_5 = 5,
    QUESTION_CLASS_6 = 6,
    QUESTION_CLASS_PICTURE = 7,
    QUESTION_CLASS_TRUE_FALSE = 8,
    QUESTION_CLASS_NONE = 65535,
};

// One quiz question of answer.tab. Its picture, author and author icon are mostly empty
// or alike, so they are shared texts.
class CQuestion : public CTableBaseInfo
{
public:
    int GetOptionCount() const { return m_nOptionCount; }
    void SetOptionCount(int n) { m_nOptionCount = n; }
    int GetRightAnswer() const { return m_nRightAnswer; }
    void SetRightAnswer(int n) { m_nRightAnswer = n; }
    int GetType() const { return m_nType; }
    void SetType(EQuestionType e) { m_nType = e; }
    int GetClass() const { return m_nClass; }
    void SetClass(EQuestionClass e) { m_nClass = e; }
    int GetLevel() const { return m_nLevel; }
    void SetLevel(int n) { m_nLevel = n; }
    int GetDifficulty() const { return m_nDifficulty; }
    void SetDifficulty(int n) { m_nDifficulty = n; }
    // The option set: a text-options id for kind 1, a picture-options id for kind 2.
    int GetLibId() const { return m_nLibId; }
    void SetLibId(int n) { m_nLibId = n; }
    int GetImageId() const { return m_nImageId; }
    void SetImageId(int n) { m_nImageId = n; }
    int GetTextId() const { return m_nTextId; }
    void SetTextId(int n) { m_nTextId = n; }
    const std::string& GetQuestion() const { return m_strQuestion; }
    void SetQuestion(std::string_view str) { m_strQuestion.assign(str.data(), str.size()); }
    const std::string& GetQuestionImage() const { return m_textQuestionImage.Get(); }
    void SetQuestionImage(std::string_view str) { m_textQuestionImage.SetLike(str); }
    // The true/false answer of a class 8 question (2 true, 1 false).
    int GetAnswer1() const { return m_nAnswer1; }
    void SetAnswer1(int n) { m_nAnswer1 = n; }
    const std::string& GetAuthor() const { return m_textAuthor.Get(); }
    void SetAuthor(std::string_view str) { m_textAuthor.SetLike(str); }
    const std::string& GetAuthorIcon() const { return m_textAuthorIcon.Get(); }
    void SetAuthorIcon(std::string_view str) { m_textAuthorIcon.SetLike(str); }
    // Right-answer rate in percent.
    int GetRightOdds() const { return m_nRightOdds; }
    void SetRightOdds(int n) { m_nRightOdds = n; }
    int GetSmallType() const { return m_nSmallType; }
    void SetSmallType(int n) { m_nSmallType = n; }

private:
    int m_nOptionCount = 0;
    int m_nRightAnswer = 0;
    int m_nType = 0;
    int m_nClass = 0;
    int m_nLevel = 0;
    int m_nDifficulty = 0;
    int m_nLibId = 0;
    int m_nImageId = 0;
    int m_nTextId = 0;
    std::string m_strQuestion;
    CSharedText m_textQuestionImage;
    int m_nAnswer1 = 0;
    CSharedText m_textAuthor;
    CSharedText m_textAuthorIcon;
    int m_nRightOdds = 0;
    int m_nSmallType = 0;
};
