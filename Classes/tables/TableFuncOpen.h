#pragma once

#include "tables/SerialTable.h"

// function_open.tab: the opening levels of the main-screen functions.
class CTableFuncOpen : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
