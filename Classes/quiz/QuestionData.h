/*
 * Holds one plaza question as plain values, each with a setter and a getter; only the answer index
 * is checked. The pool creates a record and fills it through the setters, and it resets a reused
 * one by assigning a default-constructed record. The initialisers below are therefore also the
 * values that a reused record starts from.
 */
#pragma once

#include <cstdint>
#include <string>

// One question of the question plaza as the plaza pages carry it.
class CQuestionData
{
public:
    static const int ANSWER_COUNT = 4;

    CQuestionData() = default;
    virtual ~CQuestionData() = default;

    void SetQuestionID(int nId) { m_nQuestionID = nId; }
    int GetQuestionID() const { return m_nQuestionID; }
    void SetAuthor(const std::string& str) { m_strAuthor = str; }
    const std::string& GetAuthor() const { return m_strAuthor; }
    // The value that follows the author on the wire; kept, never shown.
    void SetKeptValue(int n) { m_nKeptValue = n; }
    int GetKeptValue() const { return m_nKeptValue; }
    void SetQuestion(const std::string& str) { m_strQuestion = str; }
    const std::string& GetQuestion() const { return m_strQuestion; }
    // Answers 0 to 3; any other index is ignored and reads "".
    void SetQuestionAnswer(int i, const std::string& str)
    {
        if (i >= 0 && i < ANSWER_COUNT)
            m_strAnswer[i] = str;
    }
    // Returns a copy, because a bad index has no stored text that a reference could name.
    std::string GetQuestionAnswer(int i) const
    {
        return i >= 0 && i < ANSWER_COUNT ? m_strAnswer[i] : std::string();
    }
    void SetRightAnswer(int n) { m_nRightAnswer = n; }
    int GetRightAnswer() const { return m_nRightAnswer; }
    void SetSendTime(uint64_t u) { m_uSendTime = u; }
    uint64_t GetSendTime() const { return m_uSendTime; }
    void SetGoodNum(int n) { m_nGoodNum = n; }
    int GetGoodNum() const { return m_nGoodNum; }
    void SetCardId(int n) { m_nCardId = n; }
    int GetCardId() const { return m_nCardId; }
    void SetIsGood(bool b) { m_bIsGood = b; }
    bool GetIsGood() const { return m_bIsGood; }
    void SetState(uint8_t u) { m_uState = u; }
    uint8_t GetState() const { return m_uState; }

private:
    int m_nQuestionID = 0;
    std::string m_strAuthor;
    int m_nKeptValue = 0;
    std::string m_strQuestion;
    std::string m_strAnswer[ANSWER_COUNT];
    // -1 matches none of the answers 0 to 3, so an unfilled record has no right answer.
    int m_nRightAnswer = -1;
    uint64_t m_uSendTime = 0;
    int m_nGoodNum = 0;
    int m_nCardId = 0;
    // Not among the arguments of AddQuestionData: the page reply sets it after the add, and a
    // successful like sets it later.
    bool m_bIsGood = false;
    uint8_t m_uState = 0;
};
