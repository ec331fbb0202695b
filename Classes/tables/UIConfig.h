#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/TableBaseInfo.h"

// One screen type: its layout name, its layer and the UI sprite sheets it needs.
class CUIConfig : public CTableBaseInfo
{
public:
    void SetName(std::string_view strName) { m_strName.assign(strName.data(), strName.size()); }
    const std::string& GetName() const { return m_strName; }
    void SetOrder(int nOrder) { m_nOrder = nOrder; }
    int GetOrder() const { return m_nOrder; }
    void SetInsidePlist(const std::vector<int>& vPlist) { m_vInsidePlist = vPlist; }
    const std::vector<int>& GetInsidePlist() const { return m_vInsidePlist; }

private:
    std::string m_strName;
    int m_nOrder = 0;
    std::vector<int> m_vInsidePlist;
};
