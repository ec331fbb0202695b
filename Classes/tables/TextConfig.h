#pragma once

#include <string>

#include "tables/TableBaseInfo.h"

// One UI text of the text table.
class CTextConfig : public CTableBaseInfo
{
public:
    void SetText(const std::string& strText) { m_strText = strText; }
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strText;
};
