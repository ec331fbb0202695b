#pragma once

#include <string>

#include "engine/Vec2.h"
#include "tables/SerialTable.h"

// BindPos.tab: where fight effects are placed.
class CTableBindPos : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;

    // "x|y"; a coordinate the cell lacks reads as 0.
    static engine::Vec2 ReadPoint(const std::string& strCell);
};
