#pragma once

#include "SerialTable.h"

// Newbie.tab: the tutorial steps.
class CTableNewbie : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
