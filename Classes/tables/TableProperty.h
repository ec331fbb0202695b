#pragma once

#include "tables/SerialTable.h"

// attrtype.tab: the pictures of each element.
class CTableProperty : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
