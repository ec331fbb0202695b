#pragma once

#include "tables/SerialTable.h"

// equipqianghua_need.tab: the strengthening price of each level.
class TableEquipNeed : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
