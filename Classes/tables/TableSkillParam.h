#pragma once

#include "tables/SerialTable.h"

// skilldate.tab: the rules of every skill.
class CTableSkillParam : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
