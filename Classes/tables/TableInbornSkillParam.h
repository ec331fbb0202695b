#pragma once

#include "tables/SerialTable.h"

// talentdate.tab: the cards' talents.
class CTableInbornSkillParam : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
