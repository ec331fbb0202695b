#pragma once

#include <string>

#include "tables/TableBaseInfo.h"

// A store channel number and its alias.
class CSDKChannel : public CTableBaseInfo
{
public:
    void SetAlias(const std::string& strAlias) { m_strAlias = strAlias; }
    const std::string& GetAlias() const { return m_strAlias; }
    void SetChannelId(int nChannelId) { m_nChannelId = nChannelId; }
    int GetChannelId() const { return m_nChannelId; }

private:
    std::string m_strAlias;
    int m_nChannelId = 0;
};
