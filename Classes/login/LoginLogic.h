#pragma once

#include <string>

#include "login/StrategyInterface.h"

// The login facade: the login screens call it, and it forwards each account operation to
// the one strategy the platform names. Owned by the root logic manager. Main thread only.
class CLoginLogic
{
public:
    CLoginLogic() = default;
    virtual ~CLoginLogic();
    CLoginLogic(const CLoginLogic&) = delete;
    CLoginLogic& operator=(const CLoginLogic&) = delete;

    // The platform's strategy (CPlatform::GetLoginStrategy); true.
    bool Init();
    // Builds the strategy of 0 to 3 and installs it; any other value keeps the current one.
    void ChangeStrategy(EStrategy eStrategy);
    // Releases the current strategy and keeps the new one (null: none).
    void SetStrategy(CStrategyInterface* pStrategy);
    virtual CStrategyInterface* GetStrategy() { return m_pStrategy; }

    // Forwarded unchanged; nothing without a strategy.
    virtual void LoginServer(std::string& strUser, std::string& strPassword, std::string& strVersion);
    virtual void RegisterUser(std::string& strUser, std::string& strPassword, std::string& strVersion,
                              std::string& strEmail);
    virtual void RegisterLoginUser(std::string& strUser, std::string& strPassword, std::string& strVersion,
                                   std::string& strEmail);
    virtual void ModifyPassword(std::string& strUser, std::string& strOldPassword,
                                std::string& strNewPassword, std::string& strVersion);
    virtual void LoginBind(std::string& strUser, std::string& strPassword, std::string& strVersion,
                           std::string& strUuid);
    // The facade takes the version first, the strategy the device UUID first.
    virtual void AnonymityLogin(std::string& strVersion, std::string strUuid);

private:
    CStrategyInterface* m_pStrategy = nullptr;
};
