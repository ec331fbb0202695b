/*
 * Moves the SDK's login answer from the thread it arrives on to the main thread. LoginCallback
 * wraps the texts in a CLoginResultSync and queues it; DoSynchronizate later hands them to the SDK
 * strategy or, when all three are empty, starts the login again. A logout queues nothing and just
 * leaves a request with the screen manager.
 */
#include "login/LoginCallback.h"

#include <string>

#include "Support/Synchronizate.h"
#include "Support/SynchronizateLogic.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "login/GameSdk.h"
#include "login/LoginLogic.h"
#include "login/TavruneSDKStrategy.h"

namespace
{

// The SDK's answer, carried to the main thread.
class CLoginResultSync : public CSynchronizate
{
public:
    // Copies the texts, since the work item runs later and the caller's pointers may be gone by
    // then.
    CLoginResultSync(const char* szChannel, const char* szPlatformId, const char* szSession)
        : m_strChannel(szChannel != nullptr ? szChannel : "")
        , m_strPlatformId(szPlatformId != nullptr ? szPlatformId : "")
        , m_strSession(szSession != nullptr ? szSession : "")
    {
    }

    void DoSynchronizate() override
    {
        if (m_strChannel.empty() && m_strPlatformId.empty() && m_strSession.empty())
        {
            sdk::GameSdk::setLoginCallback(&LoginCallback);
            sdk::GameSdk::login();
            return;
        }
        CGameLogicMgr* pLogic = Logic();
        CLoginLogic* pLogin = pLogic != nullptr ? pLogic->GetLoginLogic() : nullptr;
        // The cast gives null for a missing strategy and for one of another type; the answer is
        // then dropped.
        CTavruneSDKStrategy* pStrategy =
            pLogin != nullptr ? dynamic_cast<CTavruneSDKStrategy*>(pLogin->GetStrategy()) : nullptr;
        if (pStrategy != nullptr)
            pStrategy->SetLoginInfo(m_strChannel, m_strPlatformId, m_strSession);
    }

private:
    std::string m_strChannel;
    std::string m_strPlatformId;
    std::string m_strSession;
};

} // namespace

void LoginCallback(const char* szChannel, const char* szPlatformId, const char* szSession)
{
    sdk::GameSdk::setLogoutCallback(&LogoutCallback);
    CSynchronizateLogic::GetInstance()->PushSynchronizate(
        new CLoginResultSync(szChannel, szPlatformId, szSession));
}

void LogoutCallback()
{
    // The screen manager is a root that lives while the game runs; its flag is atomic.
    if (CUIManager* pUI = Screens())
        pUI->RequestLogout();
}
