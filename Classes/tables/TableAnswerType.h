#pragma once

#include "tables/SerialTable.h"

// answertype.tab: the question-class pictures.
class CTableAnswerType : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
