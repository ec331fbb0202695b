#pragma once

#include <string>

namespace engine
{

// The app's platform class: device identifiers, IP address, package name, memory,
// network state, the system browser, the web view, store payment, question sharing and
// the login window. One method per static method of that class, named as there. Callers
// look a method up by name and signature first and never call one the class lacks.
class IAppPlatform
{
public:
    virtual ~IAppPlatform() = default;

    // The implementation the program chose at start, or null when it chose none (a build
    // without the app's class: every method counts as missing).
    static IAppPlatform* getInstance();
    // Installs an implementation (not owned; it must outlive its use); null removes it.
    static void setInstance(IAppPlatform* pPlatform);

    // Whether the class has the static method with this name and signature (in the
    // notation of the Java Native Interface, e.g. "()Ljava/lang/String;").
    virtual bool hasMethod(const std::string& strName, const std::string& strSignature) const = 0;

    virtual std::string GetUniqueIdentifier() = 0;
    virtual std::string GetUUID() = 0;
    virtual std::string GetIpAddress() = 0;
    virtual std::string GetPackageName() = 0;
    virtual int GetMem() = 0;
    virtual int IsNetActive() = 0;
    virtual void JumpBrower(const std::string& strUrl) = 0;
    virtual int SendQuestion(long long nPlayerId, int nId1, int nId2, int nId3, int nId4, int nId5,
                             const std::string& strText, const std::string& strExtra) = 0;
    virtual void LoginGame() = 0;
    virtual void pay(const std::string& strFirst, const std::string& strSecond,
                     const std::string& strThird) = 0;
    virtual void minWindow() = 0;
    virtual void CreateWeb(float fLeft, float fTop, float fRight, float fBottom,
                           const std::string& strUrl) = 0;
    virtual void CloseWeb() = 0;
    virtual void OpenWeb() = 0;

    // Not a method of the app's class: the login strategy the build logs in with (2, the
    // publisher SDK's session). A desktop setting can choose another.
    virtual int loginStrategy() const { return kBuildLoginStrategy; }
    static const int kBuildLoginStrategy = 2;
};

} // namespace engine
