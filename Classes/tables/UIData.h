#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// One UI sprite sheet: its property-list file and whether it stays loaded for the whole run.
class CUIData : public CTableBaseInfo
{
public:
    void SetInfo(std::string_view strInfo) { m_strInfo.assign(strInfo.data(), strInfo.size()); }
    const std::string& GetInfo() const { return m_strInfo; }
    void SetPath(std::string_view strPath) { m_strPath.assign(strPath.data(), strPath.size()); }
    const std::string& GetPath() const { return m_strPath; }
    void SetDefaultLoad(bool bDefaultLoad) { m_bDefaultLoad = bDefaultLoad; }
    bool IsDefaultLoad() const { return m_bDefaultLoad; }

private:
    std::string m_strInfo;
    std::string m_strPath;
    bool m_bDefaultLoad = true;
};
