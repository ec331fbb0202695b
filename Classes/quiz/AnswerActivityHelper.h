#pragma once

#include <cstdint>
#include <vector>

// State of the quiz activity: its questions, asked one after another on the activity screen,
// and the counts of its rounds and right answers.
class CAnswerActivityHelper
{
public:
    CAnswerActivityHelper() = default;

    // Asks the question table for its activity set.
    void SetProblem();
    // The question id of round i; 0 outside the list.
    int GetProblem(int i) const;
    void SetProblemList(const std::vector<int>& vecIds) { m_vecProblem = vecIds; }
    int GetProblemCount() const { return static_cast<int>(m_vecProblem.size()); }

    void SetAnswerRightNum() { ++m_nRightNum; }
    int GetAnswerRightNum() const { return m_nRightNum; }
    void SetAnswerRound() { ++m_nRound; }
    int GetAnswerRound() const { return m_nRound; }
    void SetAnswerUseTime(uint64_t uTime) { m_uUseTime = uTime; }
    uint64_t GetAnswerUseTime() const { return m_uUseTime; }
    void ClearData();

    // Shows the question of the current round on screen 122; hides the screen once every
    // question was asked; nothing with an empty list.
    void BeginAnswer();

private:
    std::vector<int> m_vecProblem;
    int m_nRightNum = 0;
    int m_nRound = 0;
    uint64_t m_uUseTime = 0;
};
