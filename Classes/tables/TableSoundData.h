#pragma once

#include "tables/InterruptTable.h"

// sounddata.tab: sound files by sound id (sparse ids, so a map).
class CTableSoundData : public CInterruptTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
