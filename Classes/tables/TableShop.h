#pragma once

#include "tables/SerialTable.h"

// shop.tab: the shops.
class CTableShop : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
