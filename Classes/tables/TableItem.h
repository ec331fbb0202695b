#pragma once

#include "tables/SerialTable.h"

// item.tab: reads the items into the plain table of their number.
class CTableItem : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
