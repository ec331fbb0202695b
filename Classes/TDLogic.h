#pragma once

#include <cstdint>
#include <string>

// Bridge that sends named analytics events to the app's analytics class, only while the
// game configuration enables analytics (game-configuration int 29 above 0).
class CTDLogic
{
public:
    virtual ~CTDLogic() = default;

    static CTDLogic* GetInstance();

    // The channel id; nothing is sent for an empty one.
    void Init(const std::string& strChannelId);
    // Sent only with a text and a player id.
    void SetAccount(const std::string& strAccountId, uint64_t uPlayerId, const std::string& strText, int nLevel);

private:
    CTDLogic() = default;

    bool IsEnabled() const;
};
