#include "login/GameSdk.h"

GameSdk* GameSdk::s_pInstance = nullptr;
GameSdk::ExitCallBack GameSdk::s_pExitCallBack = nullptr;

GameSdk* GameSdk::GetInstance()
{
    static GameSdk s_PlatformSdk;
    return s_pInstance != nullptr ? s_pInstance : &s_PlatformSdk;
}

void GameSdk::SetInstance(GameSdk* pSdk)
{
    s_pInstance = pSdk;
}

void GameSdk::exit(ExitCallBack pCallBack)
{
    s_pExitCallBack = pCallBack;
    GetInstance()->CallStaticVoidMethod("exit");
}

void GameSdk::CallStaticVoidMethod(const char* szMethod)
{
    (void)szMethod;
}
