#pragma once

#include "tables/SerialTable.h"

// equip.tab: reads the equipment into the plain table of its number.
class CTableEquip : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
