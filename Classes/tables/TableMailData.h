#pragma once

#include "tables/SerialTable.h"

// mail.tab: the texts of system mails by kind.
class CTableMailData : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
