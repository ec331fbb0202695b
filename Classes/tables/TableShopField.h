#pragma once

#include "tables/SerialTable.h"

// The shop columns. Declared with its reader; nothing creates or loads it.
class CTableShopField : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
