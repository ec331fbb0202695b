#pragma once

#include <string>

// Row ids of the configuration table read by the core; other subsystems read further rows.
enum EConfigType : int
{
    EConfig_FlyWordMax = 1,
    EConfig_FriendPointText = 42, // helper friend points, "|": non-friend, friend
    EConfig_LeaveFightTimeScale = 17,
    EConfig_EnterFightTimeScale = 18,
    EConfig_HeroMoveTime = 23,
    EConfig_DropMoveTime = 50,
    EConfig_BlinkTime = 52,
    EConfig_HeroAttackDelayStep = 53,
    EConfig_SceneShadeFadeTime = 64,
    EConfig_TimeLog = 71,
    EConfig_DesignWidth = 83,
    EConfig_DesignHeight = 84,
    EConfig_ThewGiftAmount = 85,  // the stamina a gift carries, shown in prompts 36 and 37
    EConfig_ThewGiftTakeMax = 86, // gifts that may be taken a day
    EConfig_ThewGiftGiveMax = 87, // gifts that may be given a day
    EConfig_FubenItemScale = 95,  // scale of a touched chapter item
    EConfig_BloodEaseTime = 139,
    EConfig_RechargeTotalTime = 159,
    EConfig_ThewCeiling = 163,   // stamina at which gifts, purchases and server updates count as full
    EConfig_PvpHurtRatio = 306,  // damage factor of PvP and crusade fights
    EConfig_PvpCureRatio = 307,  // heal factor of PvP and crusade fights
    EConfig_PvpStunRatio = 308,  // stun chance factor of PvP and crusade fights
    EConfig_SwipeDistance = 420, // points a line-up strip or league page must be dragged
};

// Typed reader of the configuration table (table 1), readable once ReadAllTable has run.
// A missing row reads as 0, 0.0, false or "". Also keeps the three server switch values.
class CConfigMgr
{
public:
    static const int SERVER_SWITCH_COUNT = 3;

    CConfigMgr() = default;

    int GetInt(int nId) const;
    int GetInt(EConfigType eId) const { return GetInt(static_cast<int>(eId)); }
    float GetFloat(int nId) const;
    float GetFloat(EConfigType eId) const { return GetFloat(static_cast<int>(eId)); }
    bool GetBool(int nId) const;
    bool GetBool(EConfigType eId) const { return GetBool(static_cast<int>(eId)); }
    std::string GetString(int nId) const;
    std::string GetString(EConfigType eId) const { return GetString(static_cast<int>(eId)); }

    // The client version: row 1 of the version table, "0.0.0.0" without it.
    std::string GetVersion() const;

    // The server sets all three at once.
    void SetServerSwitch(int nFirst, int nSecond, int nThird);
    // 0 outside 0 to 2.
    int GetServerSwitch(int nIndex) const;

private:
    int m_nServerSwitch[SERVER_SWITCH_COUNT] = {0, 0, 0};
};
