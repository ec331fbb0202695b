#pragma once

#include <string>
#include <vector>

#include "engine/IAppPlatform.h"

namespace engine
{

// The platform class on a desktop, where no app surrounds the game. Device identifiers
// are generated once and kept in the user-default store, so they stay the same from run
// to run; the IP address is the machine's; there is no package; memory is what the
// system reports available; the network is active unless the settings say otherwise.
// Browser, web view, payment, sharing, login and minimise calls have nothing to act on:
// each is recorded (tests read the record) and written as one engine log line.
class DesktopAppPlatform : public IAppPlatform
{
public:
    struct Settings
    {
        bool bNetActive = true;
        // Empty: the address of the machine's first active non-loopback IPv4 interface.
        std::string strIpAddress;
        // The login strategy the client uses (2, the publisher SDK's session, as the build).
        int nLoginStrategy = kBuildLoginStrategy;
    };

    // One recorded call: the method's name and its arguments as text, in order.
    struct Call
    {
        std::string strMethod;
        std::vector<std::string> vecArgs;
    };

    // User-default keys of the kept identifiers.
    static const char* const kUniqueIdentifierKey;
    static const char* const kUUIDKey;

    DesktopAppPlatform() = default;
    explicit DesktopAppPlatform(const Settings& settings)
        : m_settings(settings)
    {
    }

    bool hasMethod(const std::string& strName, const std::string& strSignature) const override;

    // 16 lowercase hexadecimal digits.
    std::string GetUniqueIdentifier() override;
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lowercase (a random version-4 UUID).
    std::string GetUUID() override;
    // Read afresh on every call; "127.0.0.1" when the machine has no other address.
    std::string GetIpAddress() override;
    std::string GetPackageName() override;
    // Available memory in MiB.
    int GetMem() override;
    int IsNetActive() override;
    void JumpBrower(const std::string& strUrl) override;
    int SendQuestion(long long nPlayerId, int nId1, int nId2, int nId3, int nId4, int nId5,
                     const std::string& strText, const std::string& strExtra) override;
    void LoginGame() override;
    void pay(const std::string& strFirst, const std::string& strSecond, const std::string& strThird) override;
    void minWindow() override;
    void CreateWeb(float fLeft, float fTop, float fRight, float fBottom, const std::string& strUrl) override;
    void CloseWeb() override;
    void OpenWeb() override;
    int loginStrategy() const override { return m_settings.nLoginStrategy; }

    const std::vector<Call>& getCalls() const { return m_vecCalls; }
    void clearCalls() { m_vecCalls.clear(); }
    const Settings& getSettings() const { return m_settings; }

private:
    void record(const char* szMethod, std::vector<std::string> vecArgs);
    // The kept identifier under the key, or a new one made by the generator and stored.
    static std::string keptIdentifier(const char* szKey, bool bUUID);

    Settings m_settings;
    std::vector<Call> m_vecCalls;
};

} // namespace engine
