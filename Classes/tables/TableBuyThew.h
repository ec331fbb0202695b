#pragma once

#include "tables/SerialTable.h"

// buyphysical.tab: stamina purchases, VIP exp and texts, money purchases, resets per VIP level.
class CTableBuyThew : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
