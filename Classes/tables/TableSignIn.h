#pragma once

#include <string>

#include "tables/SerialTable.h"

class CSignInRewardData;

// signin.tab: the sign-in rewards of each calendar month.
class CTableSignIn : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;

    // "kind|id|count&..." into the section's slots; a part whose element count is not a
    // non-zero multiple of three leaves its slot empty.
    void SetAddUpRewardBySection(CSignInRewardData* pRecord, const std::string& strText, int nSection);
    // "kind|id|count|badge|value"; the day stays empty unless the element count is a non-zero
    // multiple of five.
    void SetDayRewardByDay(CSignInRewardData* pRecord, const std::string& strText, int nDay);
};
