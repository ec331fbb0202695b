#pragma once

#include <string>

#include "tables/SerialTable.h"

class CCardParam;

// Reads carddata.tab into hero card records (kind 1); the records go to table 9.
class CTableHeroCard : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;

    // Columns both card files share: "data1" to "data16" into the property slots.
    static void ReadPropValues(const CTableBaseLoader& loader, CCardParam* pCard);
    // A "|"-separated answer-talent cell; only ids above 0 are kept.
    static void ReadAnswerTalents(const std::string& strCell, CCardParam* pCard);
};
