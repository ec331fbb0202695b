#pragma once

#include <string>

#include "tables/TableBaseInfo.h"

// The player level at which one main-screen function opens (function_open.tab).
class CFuncOpenParam : public CTableBaseInfo
{
public:
    void SetOpenLevel(int n) { m_nOpenLevel = n; }
    int GetOpenLevel() const { return m_nOpenLevel; }
    void SetName(const std::string& str) { m_strName = str; }
    const std::string& GetName() const { return m_strName; }

private:
    int m_nOpenLevel = 0;
    std::string m_strName;
};
