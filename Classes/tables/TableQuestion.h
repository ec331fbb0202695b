#pragma once

#include <vector>

#include "tables/SerialTable.h"

class CQuestion;
class CTableBaseLoader;

// answer.tab: the quiz questions. Every question read is also filed into the quiz's index
// by class and difficulty.
class CTableQuestion : public CSerialTable
{
public:
    static constexpr int ANSWER_ACTIVITY_DRAW = 30;

    CTableBaseInfo* ReadRow() override;

    // The columns both question files share; a value of "answeractivity" above 0 goes to
    // vActivity.
    static void ReadQuestion(const CTableBaseLoader& loader, CQuestion* pQuestion,
                             std::vector<int>& vActivity);

    void SetAnswerActivity(int nValue);
    // Adds nothing to the list; with ANSWER_ACTIVITY_DRAW or more activity ids kept it
    // draws one random number.
    void GetAnswerActivity(std::vector<int>& vList) const;
    const std::vector<int>& GetAnswerActivityList() const { return m_vAnswerActivity; }

private:
    std::vector<int> m_vAnswerActivity;
};
