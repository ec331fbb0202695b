/*
 * Passes account operations from the login screens to one replaceable strategy object. Init asks
 * the platform for a strategy number, ChangeStrategy builds the matching object, and SetStrategy
 * installs it and gives up the one before. Until a strategy is installed, the forwarding methods
 * return without doing anything, so Init has to run before a login can go out.
 */
#include "login/LoginLogic.h"

#include "core/Platform.h"
#include "login/IToolsIosLogin.h"
#include "login/ServerUserStrategy.h"
#include "login/TavruneSDKStrategy.h"
#include "login/TavruneStrategy.h"

CLoginLogic::~CLoginLogic()
{
    // Installing null releases the last strategy through the same path as a replacement.
    SetStrategy(nullptr);
}

bool CLoginLogic::Init()
{
    // The result is true even when the number matches no strategy; m_pStrategy then stays null and
    // a later LoginServer call does nothing.
    ChangeStrategy(static_cast<EStrategy>(CPlatform::GetInstance()->GetLoginStrategy()));
    return true;
}

void CLoginLogic::ChangeStrategy(EStrategy eStrategy)
{
    switch (eStrategy)
    {
        case EStrategy_ServerUser:
            SetStrategy(new CServerUserStrategy());
            break;
        case EStrategy_Tavrune:
            SetStrategy(new CTavruneStrategy());
            break;
        case EStrategy_TavruneSDK:
            SetStrategy(new CTavruneSDKStrategy());
            break;
        case EStrategy_IToolsIos:
            SetStrategy(new CIToolsIosLogin());
            break;
        default:
            break;
    }
}

// Takes over the caller's hold on pStrategy: the pointer is stored as it is, and the matching
// release comes at the next replacement or in the destructor.
void CLoginLogic::SetStrategy(CStrategyInterface* pStrategy)
{
    if (m_pStrategy != nullptr)
        m_pStrategy->release();
    m_pStrategy = pStrategy;
}

void CLoginLogic::LoginServer(std::string& strUser, std::string& strPassword, std::string& strVersion)
{
    if (m_pStrategy != nullptr)
        m_pStrategy->LoginServer(strUser, strPassword, strVersion);
}

void CLoginLogic::RegisterUser(std::string& strUser, std::string& strPassword, std::string& strVersion,
                               std::string& strEmail)
{
    if (m_pStrategy != nullptr)
        m_pStrategy->RegisterUser(strUser, strPassword, strVersion, strEmail);
}

void CLoginLogic::RegisterLoginUser(std::string& strUser, std::string& strPassword, std::string& strVersion,
                                    std::string& strEmail)
{
    if (m_pStrategy != nullptr)
        m_pStrategy->RegisterLoginUser(strUser, strPassword, strVersion, strEmail);
}

void CLoginLogic::ModifyPassword(std::string& strUser, std::string& strOldPassword,
                                 std::string& strNewPassword, std::string& strVersion)
{
    if (m_pStrategy != nullptr)
        m_pStrategy->ModifyPassword(strUser, strOldPassword, strNewPassword, strVersion);
}

void CLoginLogic::LoginBind(std::string& strUser, std::string& strPassword, std::string& strVersion,
                            std::string& strUuid)
{
    if (m_pStrategy != nullptr)
        m_pStrategy->LoginBind(strUser, strPassword, strVersion, strUuid);
}

void CLoginLogic::AnonymityLogin(std::string& strVersion, std::string strUuid)
{
    // Both arguments are strings, so the compiler would not notice if this swap of order were
    // lost.
    if (m_pStrategy != nullptr)
        m_pStrategy->AnonymityLogin(strUuid, strVersion);
}
