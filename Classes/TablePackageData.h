/*
 * Declares the table class whose ReadRow override handles card-bag rows.
 */
#pragma once

#include "SerialTable.h"

// cardpackage.tab: card-bag purchases.
class CTablePackageData : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
