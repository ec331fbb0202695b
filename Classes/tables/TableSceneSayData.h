#pragma once

#include "tables/SerialTable.h"

// scenesay.tab: the round tips of each stage.
class CTableSceneSayData : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
