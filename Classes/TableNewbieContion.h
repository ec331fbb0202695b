#pragma once

#include "SerialTable.h"

// NewbieContion.tab: the start conditions of tutorial steps.
class CTableNewbieContion : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
