#pragma once

#include <string>

#include "Support/FormatArg.h"

// Row ids of the game-configuration table (and row 1 of the channel configuration) read
// by the core; other subsystems read further rows.
enum EGameConfigType : int
{
    EGameConfig_ConnectTimeout = 4,
    EGameConfig_AccountKey = 6,
    EGameConfig_PayGameId = 10,       // int: the web payment page's game id
    EGameConfig_AnalyticsServer = 11, // also the web payment page's server (int) and the SDK pay's text
    EGameConfig_PayUrlFormat = 12,    // the web payment address
    EGameConfig_PaymentKey = 13,
    EGameConfig_PaySignFormat = 14, // the signed text of the web payment (holds the key)
    EGameConfig_PasswordKey = 20,
    EGameConfig_PackageUrl = 21,
    EGameConfig_PackageSuffix = 22,
    EGameConfig_VersionFileUrl = 23,
    EGameConfig_DownloadFolder = 25,
    EGameConfig_PlatformVersionUrl = 26,
    EGameConfig_PlatformDownloadFormat = 27,
    EGameConfig_ShareExtra = 28, // the extra text of a question share
    EGameConfig_Analytics = 29,
    EGameConfig_FirstVersionFileUrl = 30,
    EGameConfig_SearchPath = 31,
    EGameConfig_UpdateFolder = 32,
    EGameConfig_BuiltInVersion = 33,
    EGameConfig_NoticeUrl = 34,
    EGameConfig_ServerListUrl = 37,
    // Ours: above 0 allows the GM screen (type 60) and GM commands (request 78); 0 or a
    // missing row keeps both off. The server authorises every GM command on its own.
    EGameConfig_GmCommand = 60,
    // 2: purchases outside the SDK and channel strategies go through the store.
    EGameConfig_PayRoad = 42,
    EChannelConfig_Channel = 1,
};

// Typed reader of the game-configuration table (table 2) and the channel-configuration
// table (table 78), readable from the start of the boot scene. A missing row reads as 0,
// 0.0, false or "".
//
// Rows 6, 13 and 20 hold signing keys: they are handed to the code that signs with them
// and never written to the log, also not when a format made from them is refused.
class CGameConfigMgr
{
public:
    CGameConfigMgr() = default;

    int GetInt(int nId) const;
    int GetInt(EGameConfigType eId) const { return GetInt(static_cast<int>(eId)); }
    float GetFloat(int nId) const;
    float GetFloat(EGameConfigType eId) const { return GetFloat(static_cast<int>(eId)); }
    bool GetBool(int nId) const;
    bool GetBool(EGameConfigType eId) const { return GetBool(static_cast<int>(eId)); }
    std::string GetString(int nId) const;
    std::string GetString(EGameConfigType eId) const { return GetString(static_cast<int>(eId)); }

    int GetChannelInt(int nId) const;
    int GetChannelInt(EGameConfigType eId) const { return GetChannelInt(static_cast<int>(eId)); }
    std::string GetChannelString(int nId) const;
    std::string GetChannelString(EGameConfigType eId) const
    {
        return GetChannelString(static_cast<int>(eId));
    }

    // The row's text used as a printf-style format for the arguments, through the checked
    // formatter: "" for a missing or empty row, and "" with one log line when the row's
    // conversions do not match the arguments. The result has no length limit.
    std::string SprintfString(int nId, const CFormatArgs& vecArgs) const;
    template <class... TArgs>
    std::string SprintfString(int nId, const TArgs&... args) const
    {
        return SprintfString(nId, CFormatArgs{CFormatArg(args)...});
    }

    // Whether a row holds a signing key.
    static bool IsSecretRow(int nId);
};
