#pragma once

#include "tables/SerialTable.h"

// activityinfor.tab: the timed activities. Each stage an activity lists takes the
// activity's id as its owner, so the stage table is read first.
class CTableActivity : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
