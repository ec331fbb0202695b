#pragma once

#include "tables/InterruptTable.h"

// scenemap.tab: the dungeon maps. Reading a map writes its id into its stages (table 13),
// adds their stars to its total and files the map under its difficulty in table 15.
class CTableFuben : public CInterruptTable
{
public:
    static const int MAX_DIFFICULTY = 8;

    CTableBaseInfo* ReadRow() override;
};
