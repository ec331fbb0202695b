/*
 * Typed lookups by id for two configuration sets, each answering with its type's neutral value
 * whatever the id, so callers get zero, false or empty text.
 */
#include "GameConfigMgr.h"

// Until the configuration files are loaded every id misses.

int CGameConfigMgr::GetInt(int nId) const
{
    (void)nId;
    return 0;
}

float CGameConfigMgr::GetFloat(int nId) const
{
    (void)nId;
    return 0.0f;
}

bool CGameConfigMgr::GetBool(int nId) const
{
    // Follows the integer lookup, so any nonzero integer, negative ones included, counts as true.
    return GetInt(nId) != 0;
}

std::string CGameConfigMgr::GetString(int nId) const
{
    (void)nId;
    return std::string();
}

int CGameConfigMgr::GetChannelInt(int nId) const
{
    (void)nId;
    return 0;
}

std::string CGameConfigMgr::GetChannelString(int nId) const
{
    (void)nId;
    return std::string();
}
