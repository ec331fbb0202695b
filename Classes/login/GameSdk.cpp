/*
 * Forwards the game's requests to the engine's SDK object and routes the SDK's answers back
 * through four stored function pointers. A request goes through Find, which binds the natives,
 * fetches the SDK instance and checks that it has the method with the expected signature. The
 * login and logout pointers stay in place from one answer to the next. The pay and exit pointers
 * are stored by the request itself and swapped for null by the native that uses them.
 */
#include "login/GameSdk.h"

#include <atomic>
#include <string>

#include "engine/IGameSdk.h"

namespace sdk
{

namespace
{

std::atomic<GameSdk::LoginCallBack> s_pLoginCallBack{nullptr};
std::atomic<GameSdk::LogoutCallBack> s_pLogoutCallBack{nullptr};
std::atomic<GameSdk::PayCallBack> s_pPayCallBack{nullptr};
std::atomic<GameSdk::ExitCallBack> s_pExitCallBack{nullptr};

// The engine's SDK when it has the method; null otherwise.
engine::IGameSdk* Find(const char* szName, const char* szSignature)
{
    // Binding comes before the lookup, so the natives are in place by the time the SDK method runs
    // and can answer.
    GameSdk::registerNatives();
    engine::IGameSdk* pSdk = engine::IGameSdk::getInstance();
    return pSdk != nullptr && pSdk->hasMethod(szName, szSignature) ? pSdk : nullptr;
}

// A null text becomes an empty string, because building a std::string from a null pointer is
// undefined.
std::string Text(const char* szText)
{
    return szText != nullptr ? std::string(szText) : std::string();
}

} // namespace

void GameSdk::registerNatives()
{
    engine::IGameSdk::Natives natives;
    natives.pLoginCallback = &Java_com_tavrune_sdk_GameSDK_nativeLoginCallback;
    natives.pLogoutCallback = &Java_com_tavrune_sdk_GameSDK_nativeLogoutCallback;
    natives.pPayCallback = &Java_com_tavrune_sdk_GameSDK_nativePayCallback;
    natives.pExitCallback = &Java_com_tavrune_sdk_GameSDK_nativeExitCallback;
    engine::IGameSdk::registerNatives(natives);
}

void GameSdk::login()
{
    if (engine::IGameSdk* pSdk = Find("login", engine::IGameSdk::kSigVoid))
        pSdk->login();
}

void GameSdk::logout()
{
    if (engine::IGameSdk* pSdk = Find("logout", engine::IGameSdk::kSigVoid))
        pSdk->logout();
}

void GameSdk::pay(int nFirst, int nSecond, const char* sz1, const char* sz2, const char* sz3, const char* sz4,
                  const char* sz5, const char* sz6, PayCallBack pCallBack)
{
    // Stored before the SDK is called, so an answer from another thread finds it even while pay is
    // still running. There is one slot: a second pay before the first answer replaces the first
    // callback.
    s_pPayCallBack.store(pCallBack);
    if (engine::IGameSdk* pSdk = Find("pay", engine::IGameSdk::kSigPay))
        pSdk->pay(nFirst, nSecond, Text(sz1), Text(sz2), Text(sz3), Text(sz4), Text(sz5), Text(sz6));
}

void GameSdk::exit(ExitCallBack pCallBack)
{
    s_pExitCallBack.store(pCallBack);
    if (engine::IGameSdk* pSdk = Find("exit", engine::IGameSdk::kSigVoid))
        pSdk->exit();
}

void GameSdk::openUserCenter()
{
    if (engine::IGameSdk* pSdk = Find("openUserCenter", engine::IGameSdk::kSigVoid))
        pSdk->openUserCenter();
}

void GameSdk::openBBS()
{
    if (engine::IGameSdk* pSdk = Find("openBBS", engine::IGameSdk::kSigVoid))
        pSdk->openBBS();
}

void GameSdk::createRoleStat(const char* sz1, const char* sz2, const char* sz3, const char* sz4,
                             const char* sz5)
{
    if (engine::IGameSdk* pSdk = Find("createRoleStat", engine::IGameSdk::kSigStat))
        pSdk->createRoleStat(Text(sz1), Text(sz2), Text(sz3), Text(sz4), Text(sz5));
}

void GameSdk::enterGameStat(const char* sz1, const char* sz2, const char* sz3, const char* sz4,
                            const char* sz5)
{
    if (engine::IGameSdk* pSdk = Find("enterGameStat", engine::IGameSdk::kSigStat))
        pSdk->enterGameStat(Text(sz1), Text(sz2), Text(sz3), Text(sz4), Text(sz5));
}

void GameSdk::killApp()
{
    if (engine::IGameSdk* pSdk = Find("killApp", engine::IGameSdk::kSigVoid))
        pSdk->killApp();
}

void GameSdk::setLoginCallback(LoginCallBack pCallBack)
{
    s_pLoginCallBack.store(pCallBack);
}

void GameSdk::setLogoutCallback(LogoutCallBack pCallBack)
{
    s_pLogoutCallBack.store(pCallBack);
}

GameSdk::LoginCallBack GameSdk::getLoginCallback()
{
    return s_pLoginCallBack.load();
}

GameSdk::LogoutCallBack GameSdk::getLogoutCallback()
{
    return s_pLogoutCallBack.load();
}

GameSdk::PayCallBack GameSdk::getPayCallback()
{
    return s_pPayCallBack.load();
}

GameSdk::ExitCallBack GameSdk::getExitCallback()
{
    return s_pExitCallBack.load();
}

} // namespace sdk

void Java_com_tavrune_sdk_GameSDK_nativeLoginCallback(const char* szChannel, const char* szPlatformId,
                                                      const char* szSession)
{
    // The pointer is read once into a local, so a setLoginCallback(nullptr) on another thread
    // cannot null it between the test and the call.
    if (sdk::GameSdk::LoginCallBack pCallBack = sdk::GameSdk::getLoginCallback())
        pCallBack(szChannel != nullptr ? szChannel : "", szPlatformId != nullptr ? szPlatformId : "",
                  szSession != nullptr ? szSession : "");
}

void Java_com_tavrune_sdk_GameSDK_nativeLogoutCallback()
{
    if (sdk::GameSdk::LogoutCallBack pCallBack = sdk::GameSdk::getLogoutCallback())
        pCallBack();
}

void Java_com_tavrune_sdk_GameSDK_nativePayCallback(const char* szOrder)
{
    // The exchange reads and clears in one atomic step: of two answers arriving together, one gets
    // the pointer and the other gets null.
    if (sdk::GameSdk::PayCallBack pCallBack = sdk::s_pPayCallBack.exchange(nullptr))
        pCallBack(szOrder != nullptr ? szOrder : "");
}

void Java_com_tavrune_sdk_GameSDK_nativeExitCallback()
{
    // Cleared before the call, so a callback that itself calls GameSdk::exit keeps the pointer it
    // has just stored.
    if (sdk::GameSdk::ExitCallBack pCallBack = sdk::s_pExitCallBack.exchange(nullptr))
        pCallBack();
}
