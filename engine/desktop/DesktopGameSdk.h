#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/IGameSdk.h"

namespace engine
{

// The publisher SDK on a desktop, where no SDK surrounds the game. Every call is recorded
// (tests read the record) and written as one engine log line. login() answers a moment
// later from a thread of its own through the registered login native, as the SDK does:
// channel "official", a platform id and a fresh session. Settings make the first answer
// three empty strings (a failed login) or make it never answer. Threads still sleeping are
// joined when the object ends.
class DesktopGameSdk : public IGameSdk
{
public:
    enum ELoginAnswer
    {
        LOGIN_ANSWER,       // every login() is answered with a session
        LOGIN_EMPTY_FIRST,  // the first answer is three empty strings, later ones a session
        LOGIN_NEVER_ANSWER, // no login() is answered
    };

    struct Settings
    {
        ELoginAnswer eLoginAnswer = LOGIN_ANSWER;
        int nAnswerDelayMs = 50;
        std::string strChannel = "official";
        std::string strPlatformId = "desktop-player";
    };

    struct Call
    {
        std::string strMethod;
        std::vector<std::string> vecArgs;
    };

    DesktopGameSdk() = default;
    explicit DesktopGameSdk(const Settings& settings)
        : m_settings(settings)
    {
    }
    ~DesktopGameSdk() override;
    DesktopGameSdk(const DesktopGameSdk&) = delete;
    DesktopGameSdk& operator=(const DesktopGameSdk&) = delete;

    bool hasMethod(const std::string& strName, const std::string& strSignature) const override;

    void login() override;
    void logout() override;
    void pay(int nFirst, int nSecond, const std::string& str1, const std::string& str2,
             const std::string& str3, const std::string& str4, const std::string& str5,
             const std::string& str6) override;
    void exit() override;
    void openUserCenter() override;
    void openBBS() override;
    void createRoleStat(const std::string& str1, const std::string& str2, const std::string& str3,
                        const std::string& str4, const std::string& str5) override;
    void enterGameStat(const std::string& str1, const std::string& str2, const std::string& str3,
                       const std::string& str4, const std::string& str5) override;
    void killApp() override;

    // Any thread.
    std::vector<Call> getCalls() const;
    void clearCalls();
    // Answers given so far (also those of empty strings), each counted once the native
    // returned.
    int getLoginAnswerCount() const;
    // Calls of login() so far.
    int getLoginAskCount() const;
    // Waits for every pending answer to be given.
    void joinAnswers();

private:
    void record(const char* szMethod, std::vector<std::string> vecArgs);
    void answerLogin(bool bEmpty);

    Settings m_settings;
    mutable std::mutex m_mutex;
    std::vector<Call> m_vecCalls;
    std::vector<std::thread> m_vecThreads;
    int m_nLoginsAsked = 0;
    int m_nLoginAnswers = 0;
};

} // namespace engine
