#pragma once

#include "SerialTable.h"

// PerfectEffect.tab: stagings of skills' perfect effects.
class CTablePerAnswerEffectEx : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
