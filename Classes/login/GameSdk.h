#pragma once

// Bridge to the publisher SDK's class "com/tavrune/sdk/GameSDK".
class GameSdk
{
public:
    typedef void (*ExitCallBack)();

    GameSdk() = default;
    virtual ~GameSdk() = default;

    static GameSdk* GetInstance();
    // Replaces the bridge; null restores the platform's own. Tests install one that records.
    static void SetInstance(GameSdk* pSdk);

    // Keeps the callback and opens the SDK's exit dialog; the SDK calls the callback when
    // the player confirms leaving.
    static void exit(ExitCallBack pCallBack);
    static ExitCallBack GetExitCallBack() { return s_pExitCallBack; }

protected:
    // Calls a static method of the SDK class that takes no arguments. The platform's own
    // bridge has no SDK class to reach, so it does nothing.
    virtual void CallStaticVoidMethod(const char* szMethod);

private:
    static GameSdk* s_pInstance;
    static ExitCallBack s_pExitCallBack;
};
