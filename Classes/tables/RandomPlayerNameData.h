#pragma once

#include <string>

#include "tables/TableBaseInfo.h"

// One part of random role names: surname rows count from 1, given-name rows from 1000.
class CRandomPlayerNameData : public CTableBaseInfo
{
public:
    void SetSurname(const std::string& strSurname) { m_strSurname = strSurname; }
    const std::string& GetSurname() const { return m_strSurname; }
    void SetName(const std::string& strName) { m_strName = strName; }
    const std::string& GetName() const { return m_strName; }

private:
    std::string m_strSurname;
    std::string m_strName;
};
