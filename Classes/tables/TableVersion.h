#pragma once

#include "tables/SerialTable.h"

// version.tab: row 1 is the client version text.
class CTableVersion : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
