#pragma once

#include "tables/SerialTable.h"

// The question small types. No data file is loaded into it, so its number stays empty and
// a look-up of a small type finds nothing.
class CTableQuesSmallType : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
