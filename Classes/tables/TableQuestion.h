#pragma once

#include <functional>
#include <vector>

#include "tables/SerialTable.h"

class CQuestion;
class CTableBaseLoader;

// answer.tab: the quiz questions. Every question read is also handed to the row hook, through
// which the quiz files it into its index by class and difficulty.
class CTableQuestion : public CSerialTable
{
public:
    static constexpr int ANSWER_ACTIVITY_DRAW = 30;

    // Called with each question as it is read; the quiz sets it at start. Empty: nothing.
    static void SetRowHook(std::function<void(CQuestion*)> fnHook);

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
    static std::function<void(CQuestion*)>& RowHook();

    std::vector<int> m_vAnswerActivity;
};
