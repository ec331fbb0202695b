#pragma once

#include "tables/SerialTable.h"

// PerfectEffect.tab: stagings of skills' perfect effects.
class CTablePerAnswerEffectEx : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
