#pragma once

#include <string>
#include <string_view>

#include "tables/TableBaseInfo.h"

// One part of random role names: surname rows count from 1, given-name rows from 1000.
class CRandomPlayerNameData : public CTableBaseInfo
{
public:
    void SetSurname(std::string_view strSurname)
    {
        m_strSurname.assign(strSurname.data(), strSurname.size());
    }
    const std::string& GetSurname() const { return m_strSurname; }
    void SetName(std::string_view strName) { m_strName.assign(strName.data(), strName.size()); }
    const std::string& GetName() const { return m_strName; }

private:
    std::string m_strSurname;
    std::string m_strName;
};
