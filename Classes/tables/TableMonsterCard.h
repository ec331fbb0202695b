#pragma once

#include "tables/SerialTable.h"

// Reads monsterdata.tab into monster card records (kind 2), added to table 9 after the
// heroes; a monster id that a hero already holds is dropped.
class CTableMonsterCard : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
