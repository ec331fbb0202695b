/*
 * Pairs a channel number with an alias; the alias is copied in, so the caller's buffer need not
 * outlive the call.
 */
#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// A store channel number and its alias.
class CSDKChannel : public CTableBaseInfo
{
public:
    void SetAlias(std::string_view strAlias) { m_strAlias.assign(strAlias.data(), strAlias.size()); }
    const std::string& GetAlias() const { return m_strAlias; }
    void SetChannelId(int nChannelId) { m_nChannelId = nChannelId; }
    int GetChannelId() const { return m_nChannelId; }

private:
    std::string m_strAlias;
    int m_nChannelId = 0;
};
