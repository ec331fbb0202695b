#pragma once

#include "tables/SerialTable.h"

// attrdata.tab: element restraint coefficients of the damage formulas.
class CTableRestrainCoef : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
