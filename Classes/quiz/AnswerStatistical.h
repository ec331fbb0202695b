#pragma once

#include <map>

// The answers given to one question in the current fight.
struct AnswerStatisticalParam
{
    int m_nRight = 0;
    int m_nTotal = 0;
};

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
        AnswerStatisticalParam& counts = m_mapAnswers[nQuestionId];
        if (bRight)
            ++counts.m_nRight;
        ++counts.m_nTotal;
    }
    // A copy in the caller's map, in ascending question id.
    void GetAnswerMap(std::map<int, AnswerStatisticalParam>& mapAnswers) const
    {
        if (&mapAnswers != &m_mapAnswers)
            mapAnswers = m_mapAnswers;
    }
    void ResetParam() { m_mapAnswers.clear(); }

private:
    std::map<int, AnswerStatisticalParam> m_mapAnswers;
};
