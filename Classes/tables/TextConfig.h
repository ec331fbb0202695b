#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// One UI text of the text table.
class CTextConfig : public CTableBaseInfo
{
public:
    void SetText(std::string_view strText) { m_strText.assign(strText.data(), strText.size()); }
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strText;
};
