#pragma once

#include <string>

#include "tables/TableBaseInfo.h"

// One UI sprite sheet: its property-list file and whether it stays loaded for the whole run.
class CUIData : public CTableBaseInfo
{
public:
    void SetInfo(const std::string& strInfo) { m_strInfo = strInfo; }
    const std::string& GetInfo() const { return m_strInfo; }
    void SetPath(const std::string& strPath) { m_strPath = strPath; }
    const std::string& GetPath() const { return m_strPath; }
    void SetDefaultLoad(bool bDefaultLoad) { m_bDefaultLoad = bDefaultLoad; }
    bool IsDefaultLoad() const { return m_bDefaultLoad; }

private:
    std::string m_strInfo;
    std::string m_strPath;
    bool m_bDefaultLoad = true;
};
