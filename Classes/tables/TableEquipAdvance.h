#pragma once

#include "tables/SerialTable.h"

// equipqianghua.tab: the growth of equipment per strengthening level.
class TableEquipAdvance : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
