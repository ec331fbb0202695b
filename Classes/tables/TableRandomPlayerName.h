#pragma once

#include "tables/SerialTable.h"

// Randomname.tab: surnames (ids from 1) and given names (ids from 1000) of random role
// names; the surnames are counted while the file loads.
class CTableRandomPlayerName : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;

    // Rows with an id below 1000 read so far.
    int GetSurnameCount() const { return m_nSurnameCount; }

private:
    int m_nSurnameCount = 0;
};
