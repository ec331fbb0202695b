/*
 * Declares the reader that keys purchases by "buynum".
 */
#pragma once

#include "tables/SerialTable.h"

// cardpackage.tab: card-bag purchases.
class CTablePackageData : public CSerialTable
{
public:
    // Null when that cell is 0 or below.
    CTableBaseInfo* ReadRow() override;
};
