#pragma once

#include "SerialTable.h"

// taskexp.tab: task exp by player level.
class CTableTaskExp : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
