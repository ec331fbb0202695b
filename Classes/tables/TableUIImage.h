#pragma once

#include "tables/SerialTable.h"

// UIImage.tab: the UI sprite sheets. Each row is handed to the sprite-sheet index as it
// is read.
class CTableUIImage : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
