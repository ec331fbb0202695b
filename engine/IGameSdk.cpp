/*
 * Holds the installed SDK object and the four native callbacks in process-wide atomics, so threads
 * can exchange them without a lock. Everything starts as null, and the SDK object is never deleted
 * here.
 */
#include "engine/IGameSdk.h"

#include <atomic>

namespace engine
{

namespace
{
std::atomic<IGameSdk*> s_pSdk{nullptr};
std::atomic<void (*)(const char*, const char*, const char*)> s_pLoginNative{nullptr};
std::atomic<void (*)()> s_pLogoutNative{nullptr};
std::atomic<void (*)(const char*)> s_pPayNative{nullptr};
std::atomic<void (*)()> s_pExitNative{nullptr};
} // namespace

const char* const IGameSdk::kSigVoid = "()V";
const char* const IGameSdk::kSigStat =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;)V";
const char* const IGameSdk::kSigPay =
    "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;Ljava/lang/String;)V";

IGameSdk* IGameSdk::getInstance()
{
    return s_pSdk.load();
}

void IGameSdk::setInstance(IGameSdk* pSdk)
{
    s_pSdk.store(pSdk);
}

void IGameSdk::registerNatives(const Natives& natives)
{
    // Each call replaces all four, so a field left null unregisters that callback. The stores are
    // separate: a concurrent getNatives may return some old and some new pointers.
    s_pLoginNative.store(natives.pLoginCallback);
    s_pLogoutNative.store(natives.pLogoutCallback);
    s_pPayNative.store(natives.pPayCallback);
    s_pExitNative.store(natives.pExitCallback);
}

IGameSdk::Natives IGameSdk::getNatives()
{
    // The caller gets a snapshot that later registrations do not change.
    Natives natives;
    natives.pLoginCallback = s_pLoginNative.load();
    natives.pLogoutCallback = s_pLogoutNative.load();
    natives.pPayCallback = s_pPayNative.load();
    natives.pExitCallback = s_pExitNative.load();
    return natives;
}

} // namespace engine
