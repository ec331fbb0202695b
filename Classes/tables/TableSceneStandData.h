#pragma once

#include "tables/SerialTable.h"

// scenedate.tab read a second time: the stand entry of each round of a stage.
class CTableSceneStandData : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
