#pragma once

#include "tables/SerialTable.h"

// sdkChannel.tab: store channel aliases.
class CTableSDKChannel : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
