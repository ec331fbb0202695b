#pragma once

#include "tables/SerialTable.h"

// Shake.tab: the screen shakes.
class CTableShake : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
