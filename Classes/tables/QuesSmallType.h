#pragma once

#include <string>

#include "tables/TableBaseInfo.h"

// A question small type: its name and the level it opens at.
class CQuesSmallType : public CTableBaseInfo
{
public:
    void SetName(const std::string& str) { m_strName = str; }
    const std::string& GetName() const { return m_strName; }
    void SetOpenLevel(int n) { m_nOpenLevel = n; }
    int GetOpenLevel() const { return m_nOpenLevel; }

private:
    std::string m_strName;
    int m_nOpenLevel = 0;
};
