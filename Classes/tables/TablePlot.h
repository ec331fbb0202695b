#pragma once

#include "tables/SerialTable.h"

// Plot.tab: the story lines of the tutorial.
class CTablePlot : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
