#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/TableBaseInfo.h"

// One shop column: its name and the entries it offers.
class CShopField : public CTableBaseInfo
{
public:
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    void AddFieldId(int nId) { m_vFieldId.push_back(nId); }
    int GetFieldCount() const { return static_cast<int>(m_vFieldId.size()); }
    // Entry i from 0; 0 outside the list.
    int GetFieldId(int i) const
    {
        if (i < 0 || i >= static_cast<int>(m_vFieldId.size()))
            return 0;
        return m_vFieldId[i];
    }

private:
    std::string m_strName;
    std::vector<int> m_vFieldId;
};
