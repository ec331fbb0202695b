#pragma once

#include "tables/SerialTable.h"

// Prompt.tab: the floating tips by EPrompt id.
class CTablePrompt : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
