#pragma once

#include <string>

#include "tables/TableBaseInfo.h"

// One row of the version table; row 1 holds the client version text.
class CVersionData : public CTableBaseInfo
{
public:
    void SetText(const std::string& strText) { m_strText = strText; }
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strText;
};
