#pragma once

#include "tables/SerialTable.h"

// Newbie.tab: the tutorial steps.
class CTableNewbie : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
