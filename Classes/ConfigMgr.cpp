#include "ConfigMgr.h"

// The configuration table is read by ReadAllTable; until it holds rows every id misses.

int CConfigMgr::GetInt(int nId) const
{
    (void)nId;
    return 0;
}

float CConfigMgr::GetFloat(int nId) const
{
    (void)nId;
    return 0.0f;
}

bool CConfigMgr::GetBool(int nId) const
{
    return GetInt(nId) != 0;
}

std::string CConfigMgr::GetString(int nId) const
{
    (void)nId;
    return std::string();
}
