#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// The title and text of one kind of system mail (mail.tab).
class CMailData : public CTableBaseInfo
{
public:
    void SetTitle(std::string_view str) { m_strTitle.assign(str.data(), str.size()); }
    const std::string& GetTitle() const { return m_strTitle; }
    void SetInfo(std::string_view str) { m_strInfo.assign(str.data(), str.size()); }
    const std::string& GetInfo() const { return m_strInfo; }

private:
    std::string m_strTitle;
    std::string m_strInfo;
};
