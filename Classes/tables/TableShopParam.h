#pragma once

#include "tables/SerialTable.h"

// shopitem.tab: the shop entries.
class CTableShopParam : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
