#pragma once

#include <string>

// The one place the client calls the app's platform class: device identifiers, IP address,
// package name, memory, network state, the system browser, the login-notice web view,
// store payment, the question-plaza share and the login window; plus a few fixed answers
// about this build. Each call looks its method up first; a method the class lacks gives
// the empty result (empty text, false, 0) and a void call is skipped. Main thread only.
class CPlatform
{
public:
    virtual ~CPlatform() = default;

    static CPlatform* GetInstance();

    std::string GetUniqueIdentifier();
    // The device UUID that the link messages carry.
    std::string GetUUID();
    std::string GetIpAddress();
    // The app's package name; the hot-update folders are built from it.
    std::string GetPackageName();
    // No part of the game reads it; it is reported on the console.
    int GetMemSize();
    // Asked before any server is contacted.
    bool IsNetActive();
    // Opens the system browser.
    void JumpBrower(const char* szUrl);
    // Shares the player's plaza questions; the platform's answer is not used.
    void SendQuestion(long long nPlayerId, int nId1, int nId2, int nId3, int nId4, int nId5,
                      const char* szText, const char* szExtra);
    // Asks the app to start the publisher's login.
    void LoginGame();
    // Starts a store payment; the result comes back later through the pay-success export.
    void Pay(const std::string& strFirst, const std::string& strSecond, const std::string& strThird);
    // Moves the app to the background.
    void MinWindow();
    // The login-notice web view over the given area, in screen points.
    void CreateWeb(float fLeft, float fTop, float fRight, float fBottom, const std::string& strUrl);
    void CloseWeb();
    // Shows the web view made by CreateWeb again; the platform takes no address here.
    void OpenWeb(const std::string& strUrl);

    std::string GetDeviceType() const { return "Android"; }
    int GetOsType() const { return 2; }
    // The login strategy (EStrategy): the platform's choice, 2 (the publisher SDK's
    // session) in this build and without a platform.
    int GetLoginStrategy() const;
    bool IsLogin() const { return true; }
    void ShowLoginAccount() {}
    void DeleteGame() {}
    void SetGame() {}

private:
    CPlatform() = default;
};
