#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// A question small type: its name and the level it opens at.
class CQuesSmallType : public CTableBaseInfo
{
public:
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    void SetOpenLevel(int n) { m_nOpenLevel = n; }
    int GetOpenLevel() const { return m_nOpenLevel; }

private:
    std::string m_strName;
    int m_nOpenLevel = 0;
};
