#pragma once

#include "tables/SerialTable.h"

// StandUI.tab: the stand layouts of the battle scene.
class CTableCardStanInfoData : public CSerialTable
{
public:
    static constexpr int HERO_SLOT_COUNT = 6;
    static constexpr int FIRST_ENEMY_SLOT = 7;
    static constexpr int LAST_ENEMY_SLOT = 11;
    static constexpr int BOX_POINT_COUNT = 6;

    CTableBaseInfo* ReadRow() override;
};
