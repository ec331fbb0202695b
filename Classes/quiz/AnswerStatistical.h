#pragma once

#include <map>
#include <utility>

// Right and total answers per question of the current fight.
class CAnswerStatistical
{
public:
    CAnswerStatistical() = default;

    // One answered question; ignored for a negative id.
    void PushStatisticalParam(int nQuestionId, bool bRight)
    {
        if (nQuestionId < 0)
            return;
        std::pair<int, int>& counts = m_mapAnswers[nQuestionId];
        if (bRight)
            ++counts.first;
        ++counts.second;
    }
    // Question id -> (right answers, answers), in ascending question id.
    void GetAnswerMap(std::map<int, std::pair<int, int>>& mapAnswers) const { mapAnswers = m_mapAnswers; }
    void ResetParam() { m_mapAnswers.clear(); }

private:
    std::map<int, std::pair<int, int>> m_mapAnswers;
};
