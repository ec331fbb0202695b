#pragma once

#include "tables/SerialTable.h"

// bezier.tab: the bezier flight paths of effects.
class CTableBezier : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
