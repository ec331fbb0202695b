#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// The text shown for one error code of a server reply.
class CServerErrorText : public CTableBaseInfo
{
public:
    void SetText(std::string_view strText) { m_strText.assign(strText.data(), strText.size()); }
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strText;
};
