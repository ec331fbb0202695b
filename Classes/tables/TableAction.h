#pragma once

#include "tables/SerialTable.h"

// Action.tab: the card actions.
class CTableAction : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
