#pragma once

#include "tables/SerialTable.h"

// NewbieContion.tab: the start conditions of tutorial steps.
class CTableNewbieContion : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
