#pragma once

#include "tables/SerialTable.h"

// The question lists of the new-player exam. Declared with its reader; nothing creates or
// loads it.
class CTableNewExamData : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
