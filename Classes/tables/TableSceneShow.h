#pragma once

#include "tables/SerialTable.h"

// SceneConfig.tab: the layers of each scrolling fight background.
class CTableSceneShow : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
