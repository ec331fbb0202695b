#pragma once

#include "tables/SerialTable.h"

// EffectCombin.tab: the effect combinations.
class CTableEffectCombin : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
