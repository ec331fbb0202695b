#pragma once

#include <string>

// Typed reader of the game-configuration and channel-configuration tables. A missing row
// reads as 0, 0.0, false or "".
class CGameConfigMgr
{
public:
    CGameConfigMgr() = default;

    int GetInt(int nId) const;
    float GetFloat(int nId) const;
    bool GetBool(int nId) const;
    std::string GetString(int nId) const;

    int GetChannelInt(int nId) const;
    std::string GetChannelString(int nId) const;
};
