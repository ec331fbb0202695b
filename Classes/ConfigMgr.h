#pragma once

#include <string>

// Typed reader of the configuration table. A missing row reads as 0, 0.0, false or "".
class CConfigMgr
{
public:
    CConfigMgr() = default;

    int GetInt(int nId) const;
    float GetFloat(int nId) const;
    bool GetBool(int nId) const;
    std::string GetString(int nId) const;
};
