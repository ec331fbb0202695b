#pragma once

#include "tables/SerialTable.h"
#include "engine/Color4B.h"

// textcolour.tab: the label effects, ids from 1.
class CTableFontEffect : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;

private:
    engine::Color4B ReadColor(const char* szRed, const char* szGreen, const char* szBlue) const;
};
