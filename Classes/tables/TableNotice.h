#pragma once

#include "tables/SerialTable.h"

// announcement.tab: the scrolling notices.
class CTableNotice : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
