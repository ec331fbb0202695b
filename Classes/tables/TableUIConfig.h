#pragma once

#include "tables/SerialTable.h"

// UIConfig.tab: layout, layer and sprite sheets of each screen type.
class CTableUIConfig : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
