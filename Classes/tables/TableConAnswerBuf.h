#pragma once

#include "tables/SerialTable.h"

// answercombo.tab: buffs of consecutive right answers.
class CTableConAnswerBuf : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
