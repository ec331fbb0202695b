#pragma once

#include <string>

#include "tables/TableBaseInfo.h"

// The title and text of one kind of system mail (mail.tab).
class CMailData : public CTableBaseInfo
{
public:
    void SetTitle(const std::string& str) { m_strTitle = str; }
    const std::string& GetTitle() const { return m_strTitle; }
    void SetInfo(const std::string& str) { m_strInfo = str; }
    const std::string& GetInfo() const { return m_strInfo; }

private:
    std::string m_strTitle;
    std::string m_strInfo;
};
