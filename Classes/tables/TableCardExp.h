#pragma once

#include "tables/SerialTable.h"

// cardexp.tab: exp per card level.
class CTableCardExp : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
