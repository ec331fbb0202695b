#pragma once

#include "tables/SerialTable.h"

// answerimage.tab: the picture options of the questions.
class CTableAnswerImage : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
