#pragma once

#include "tables/InterruptTable.h"

// task.tab: the tasks. Each task registers with its counter type, so taskcount.tab is read
// first.
class CTableTask : public CInterruptTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
