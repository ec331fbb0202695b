#pragma once

#include "SerialTable.h"

// version.tab: row 1 is the client version text.
class CTableVersion : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
