#pragma once

#include <vector>

#include "tables/SerialTable.h"

// answertest.tab: the questions of the novice exam.
class CTableNoviceQuestion : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;

    void SetAnswerActivity(int nValue);
    // Adds nothing to the list.
    void GetAnswerActivity(std::vector<int>& vList) const;
    const std::vector<int>& GetAnswerActivityList() const { return m_vAnswerActivity; }

private:
    std::vector<int> m_vAnswerActivity;
};
