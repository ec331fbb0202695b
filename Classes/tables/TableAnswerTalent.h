#pragma once

#include "tables/SerialTable.h"

// answertalent.tab: the answer talents of the cards.
class CTableAnswerTalent : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
