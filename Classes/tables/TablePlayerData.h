#pragma once

#include "tables/InterruptTable.h"

// playerdate.tab: the player levels.
class CTablePlayerData : public CInterruptTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
