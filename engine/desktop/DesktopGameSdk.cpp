#include "engine/desktop/DesktopGameSdk.h"

#include <chrono>
#include <map>

#include <sodium.h>

#include "engine/EngineLog.h"

namespace engine
{

namespace
{

// 32 lowercase hexadecimal digits of fresh randomness.
std::string freshSession()
{
    unsigned char bytes[16];
    if (sodium_init() < 0)
        return std::string();
    randombytes_buf(bytes, sizeof(bytes));
    char hex[sizeof(bytes) * 2 + 1];
    sodium_bin2hex(hex, sizeof(hex), bytes, sizeof(bytes));
    return hex;
}

} // namespace

DesktopGameSdk::~DesktopGameSdk()
{
    joinAnswers();
}

bool DesktopGameSdk::hasMethod(const std::string& strName, const std::string& strSignature) const
{
    static const std::map<std::string, std::string> s_methods = {
        {"login", kSigVoid},          {"logout", kSigVoid},         {"pay", kSigPay},
        {"exit", kSigVoid},           {"openUserCenter", kSigVoid}, {"openBBS", kSigVoid},
        {"createRoleStat", kSigStat}, {"enterGameStat", kSigStat},  {"killApp", kSigVoid},
    };
    auto it = s_methods.find(strName);
    return it != s_methods.end() && it->second == strSignature;
}

void DesktopGameSdk::record(const char* szMethod, std::vector<std::string> vecArgs)
{
    std::string strLine = std::string("GameSDK.") + szMethod + "(";
    for (size_t i = 0; i < vecArgs.size(); ++i)
        strLine += (i > 0 ? ", " : "") + vecArgs[i];
    engineLog(strLine + ")");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecCalls.push_back(Call{szMethod, std::move(vecArgs)});
}

void DesktopGameSdk::login()
{
    record("login", {});
    if (m_settings.eLoginAnswer == LOGIN_NEVER_ANSWER)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool bEmpty = m_settings.eLoginAnswer == LOGIN_EMPTY_FIRST && m_nLoginsAsked == 0;
    ++m_nLoginsAsked;
    m_vecThreads.emplace_back([this, bEmpty] { answerLogin(bEmpty); });
}

void DesktopGameSdk::answerLogin(bool bEmpty)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(m_settings.nAnswerDelayMs));
    const Natives natives = getNatives();
    if (natives.pLoginCallback != nullptr)
    {
        if (bEmpty)
        {
            natives.pLoginCallback("", "", "");
        }
        else
        {
            const std::string strSession = freshSession();
            natives.pLoginCallback(m_settings.strChannel.c_str(), m_settings.strPlatformId.c_str(),
                                   strSession.c_str());
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nLoginAnswers;
}

void DesktopGameSdk::joinAnswers()
{
    for (;;)
    {
        std::vector<std::thread> vecThreads;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            vecThreads.swap(m_vecThreads);
        }
        if (vecThreads.empty())
            return;
        for (std::thread& thread : vecThreads)
        {
            if (thread.get_id() == std::this_thread::get_id())
                thread.detach();
            else
                thread.join();
        }
    }
}

void DesktopGameSdk::logout()
{
    record("logout", {});
}

void DesktopGameSdk::pay(int nFirst, int nSecond, const std::string& str1, const std::string& str2,
                         const std::string& str3, const std::string& str4, const std::string& str5,
                         const std::string& str6)
{
    record("pay", {std::to_string(nFirst), std::to_string(nSecond), str1, str2, str3, str4, str5, str6});
}

void DesktopGameSdk::exit()
{
    record("exit", {});
}

void DesktopGameSdk::openUserCenter()
{
    record("openUserCenter", {});
}

void DesktopGameSdk::openBBS()
{
    record("openBBS", {});
}

void DesktopGameSdk::createRoleStat(const std::string& str1, const std::string& str2, const std::string& str3,
                                    const std::string& str4, const std::string& str5)
{
    record("createRoleStat", {str1, str2, str3, str4, str5});
}

void DesktopGameSdk::enterGameStat(const std::string& str1, const std::string& str2, const std::string& str3,
                                   const std::string& str4, const std::string& str5)
{
    record("enterGameStat", {str1, str2, str3, str4, str5});
}

void DesktopGameSdk::killApp()
{
    record("killApp", {});
}

std::vector<DesktopGameSdk::Call> DesktopGameSdk::getCalls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecCalls;
}

void DesktopGameSdk::clearCalls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecCalls.clear();
}

int DesktopGameSdk::getLoginAnswerCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nLoginAnswers;
}

int DesktopGameSdk::getLoginAskCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nLoginsAsked;
}

} // namespace engine
