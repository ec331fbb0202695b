#pragma once

#include <string>

#include "tables/SerialTable.h"

class CTableBaseLoader;

// answertext.tab: the text options of the questions.
class CTableAnswerText : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;

    // A row of options in the columns strPrefix + 1 to 20; empty cells are skipped.
    static CTableBaseInfo* ReadOptions(const CTableBaseLoader& loader, const std::string& strPrefix);
};
