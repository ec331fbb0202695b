#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// One configuration row: an id and its value as text, read as the type the caller asks for.
class CConfigInfo : public CTableBaseInfo
{
public:
    void SetInfo(std::string_view strText) { m_strText.assign(strText.data(), strText.size()); }
    const std::string& GetString() const { return m_strText; }
    int GetInt() const;
    float GetFloat() const;
    bool GetBool() const { return GetInt() != 0; }

private:
    std::string m_strText;
};
