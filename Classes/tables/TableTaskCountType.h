#pragma once

#include "tables/SerialTable.h"

// taskcount.tab: the task counter types.
class CTableTaskCountType : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
