#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// The player level at which one main-screen function opens (function_open.tab).
class CFuncOpenParam : public CTableBaseInfo
{
public:
    void SetOpenLevel(int n) { m_nOpenLevel = n; }
    int GetOpenLevel() const { return m_nOpenLevel; }
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }

private:
    int m_nOpenLevel = 0;
    std::string m_strName;
};
