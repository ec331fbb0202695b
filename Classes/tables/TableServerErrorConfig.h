#pragma once

#include "tables/SerialTable.h"

// ServerErrorTxt.tab: texts of the error codes of server replies.
class CTableServerErrorConfig : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
