#pragma once

#include <string>

#include "tables/TableBaseInfo.h"

// The text shown for one error code of a server reply.
class CServerErrorText : public CTableBaseInfo
{
public:
    void SetText(const std::string& strText) { m_strText = strText; }
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strText;
};
