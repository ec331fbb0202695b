#pragma once

#include "tables/SerialTable.h"

// Config.tab and GameConfig.tab: configuration rows "ID" and "Text".
class CTableConfig : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
