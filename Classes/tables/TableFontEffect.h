#pragma once

#include "engine/Color4B.h"
#include "tables/SerialTable.h"

// textcolour.tab: the label effects, ids from 1.
class CTableFontEffect : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;

private:
    engine::Color4B ReadColor(const char* szRed, const char* szGreen, const char* szBlue) const;
};
