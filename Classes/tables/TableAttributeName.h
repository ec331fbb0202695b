#pragma once

#include <string>

#include "tables/SerialTable.h"

// attrname.tab: how the eighteen card properties are named and drawn.
class CTableAttributeName : public CSerialTable
{
public:
    static constexpr int WHITE = 0xFFFFFF;
    static constexpr int DEFAULT_FONT_SIZE = 20;

    CTableBaseInfo* ReadRow() override;

    // The empty string, white and 20 for a property without a row.
    std::string GetAttributeName(int nId) const;
    int GetAttributeColor(int nId) const;
    int GetAttributeFontSize(int nId) const;
};
