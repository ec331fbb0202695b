#pragma once

#include "tables/SerialTable.h"

// FlyWord.tab: the floating combat words.
class CTableFlyWord : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
