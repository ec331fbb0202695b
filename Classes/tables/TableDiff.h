#pragma once

#include "tables/SerialTable.h"

// beaddifficuley.tab: the question-difficulty odds of each difficulty level.
class CTableDiff : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
