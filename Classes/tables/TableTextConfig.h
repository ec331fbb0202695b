#pragma once

#include "tables/SerialTable.h"

// textconfig.tab: the UI texts by ETextConfig id.
class CTableTextConfig : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
