#pragma once

#include <map>
#include <utility>

// Right and total answers per question of the current fight.
class CAnswerStatistical
{
public:
    CAnswerStatistical() = default;

    // Question id -> (right answers, answers).
    void GetAnswerMap(std::map<int, std::pair<int, int>>& mapAnswers) const { mapAnswers = m_mapAnswers; }
    void ResetParam() { m_mapAnswers.clear(); }

private:
    std::map<int, std::pair<int, int>> m_mapAnswers;
};
