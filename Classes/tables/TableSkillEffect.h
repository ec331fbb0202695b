#pragma once

#include "tables/SerialTable.h"

// SkillEffect.tab: how each skill use is staged.
class CTableSkillEffect : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
