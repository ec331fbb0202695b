#pragma once

#include <string>

namespace engine
{

// The publisher SDK's class "com/tavrune/sdk/GameSDK": one method per static method of
// that class, named as there. Callers look a method up by name and signature first and
// never call one the class lacks. The SDK answers through four native methods, which the
// game registers (as the Java Native Interface binds natives) and the SDK may call from any
// thread.
class IGameSdk
{
public:
    // The native methods of the SDK class. Each may be null (not registered).
    struct Natives
    {
        void (*pLoginCallback)(const char* szChannel, const char* szPlatformId,
                               const char* szSession) = nullptr;
        void (*pLogoutCallback)() = nullptr;
        void (*pPayCallback)(const char* szOrder) = nullptr;
        void (*pExitCallback)() = nullptr;
    };

    virtual ~IGameSdk() = default;

    // The implementation the program chose at start, or null (every method is missing).
    static IGameSdk* getInstance();
    // Installs an implementation (not owned; it must outlive its use); null removes it.
    static void setInstance(IGameSdk* pSdk);

    // Any thread.
    static void registerNatives(const Natives& natives);
    static Natives getNatives();

    // The signatures of the class's methods: no arguments; five texts (the two stat
    // reports); two ints and six texts (pay).
    static const char* const kSigVoid;
    static const char* const kSigStat;
    static const char* const kSigPay;

    virtual bool hasMethod(const std::string& strName, const std::string& strSignature) const = 0;

    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void pay(int nFirst, int nSecond, const std::string& str1, const std::string& str2,
                     const std::string& str3, const std::string& str4, const std::string& str5,
                     const std::string& str6) = 0;
    virtual void exit() = 0;
    virtual void openUserCenter() = 0;
    virtual void openBBS() = 0;
    virtual void createRoleStat(const std::string& str1, const std::string& str2, const std::string& str3,
                                const std::string& str4, const std::string& str5) = 0;
    virtual void enterGameStat(const std::string& str1, const std::string& str2, const std::string& str3,
                               const std::string& str4, const std::string& str5) = 0;
    virtual void killApp() = 0;
};

} // namespace engine
