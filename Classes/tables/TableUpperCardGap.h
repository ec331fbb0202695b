/*
 * Declares the reader that turns a row into a card gap record.
 */
#pragma once

#include "tables/SerialTable.h"

// uppercardgap.tab.
class CTableUpperCardGap : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
