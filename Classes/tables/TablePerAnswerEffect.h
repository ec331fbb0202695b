#pragma once

#include "tables/SerialTable.h"

// PerfectSkillEffect.tab: perfect-answer skill effects.
class CTablePerAnswerEffect : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
