#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// The display name, colour and font size of one card property (attrname.tab, id = index).
class CAttributeName : public CTableBaseInfo
{
public:
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    // Red in the low byte, then green, then blue.
    void SetColor(int n) { m_nColor = n; }
    int GetColor() const { return m_nColor; }
    void SetFontSize(int n) { m_nFontSize = n; }
    int GetFontSize() const { return m_nFontSize; }

private:
    std::string m_strName;
    int m_nColor = 0;
    int m_nFontSize = 0;
};
