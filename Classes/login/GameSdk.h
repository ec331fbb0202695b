#pragma once

namespace sdk
{

// The game's side of the publisher SDK (the engine's IGameSdk, the Java class
// "com/tavrune/sdk/GameSDK"). Each call looks its method up first and does nothing when the
// SDK lacks it. The SDK answers through the natives below, from any thread: the callback
// pointers are atomic, and the pay and exit callbacks are taken and cleared in one exchange,
// so each fires once per pay or exit.
class GameSdk
{
public:
    typedef void (*LoginCallBack)(const char* szChannel, const char* szPlatformId, const char* szSession);
    typedef void (*LogoutCallBack)();
    typedef void (*PayCallBack)(const char* szOrder);
    typedef void (*ExitCallBack)();

    static void login();
    static void logout();
    // Keeps the callback first; the SDK calls it once with the order.
    static void pay(int nFirst, int nSecond, const char* sz1, const char* sz2, const char* sz3,
                    const char* sz4, const char* sz5, const char* sz6, PayCallBack pCallBack);
    // Keeps the callback and opens the SDK's exit dialog; the SDK calls it once when the
    // player confirms leaving.
    static void exit(ExitCallBack pCallBack);
    static void openUserCenter();
    static void openBBS();
    static void createRoleStat(const char* sz1, const char* sz2, const char* sz3, const char* sz4,
                               const char* sz5);
    // Role id, role name, level, the login reply's extra value, server name.
    static void enterGameStat(const char* sz1, const char* sz2, const char* sz3, const char* sz4,
                              const char* sz5);
    static void killApp();

    static void setLoginCallback(LoginCallBack pCallBack);
    static void setLogoutCallback(LogoutCallBack pCallBack);
    static LoginCallBack getLoginCallback();
    static LogoutCallBack getLogoutCallback();
    static PayCallBack getPayCallback();
    static ExitCallBack getExitCallback();

    // Binds the natives below to the engine's SDK; every call above does it first.
    static void registerNatives();
};

} // namespace sdk

// The SDK class's natives, plain functions callable from any thread.
extern "C"
{
    // Calls the login callback, when one is set, with the three texts.
    void Java_com_tavrune_sdk_GameSDK_nativeLoginCallback(const char* szChannel, const char* szPlatformId,
                                                          const char* szSession);
    // Calls the logout callback, when one is set.
    void Java_com_tavrune_sdk_GameSDK_nativeLogoutCallback();
    // Takes the pay callback and calls it with the order; a second call without a new pay
    // does nothing.
    void Java_com_tavrune_sdk_GameSDK_nativePayCallback(const char* szOrder);
    // Takes the exit callback and calls it.
    void Java_com_tavrune_sdk_GameSDK_nativeExitCallback();
}
