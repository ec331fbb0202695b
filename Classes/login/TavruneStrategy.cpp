#include "login/TavruneStrategy.h"

#include "core/Platform.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "login/LoginSend.h"

namespace
{
CLoginSend* Sender()
{
    CGameNetMgr* pNet = GameNet();
    return pNet != nullptr ? pNet->GetLoginSend() : nullptr;
}
} // namespace

void CTavruneStrategy::SaveValue(const std::string& strUser, const std::string& strPassword,
                                 const std::string& strVersion)
{
    m_strUser = strUser;
    m_strPassword = strPassword;
    m_strVersion = strVersion;
}

void CTavruneStrategy::LoginServer(std::string& strUser, std::string& strPassword, std::string& strVersion)
{
    if (CLoginSend* pSend = Sender())
    {
        CPlatform* pPlatform = CPlatform::GetInstance();
        pSend->SendLoginGame_Tavrune(strUser, strPassword, strVersion, 0, pPlatform->GetUniqueIdentifier(),
                                     pPlatform->GetOsType());
    }
}

void CTavruneStrategy::LoginBind(std::string& strUser, std::string& strPassword, std::string& strVersion,
                                 std::string& strUuid)
{
    (void)strUuid;
    if (CPlayer* pPlayer = ThePlayer())
        pPlayer->SetGuest(true);
    if (CLoginSend* pSend = Sender())
        pSend->SendBindGame(CPlatform::GetInstance()->GetUUID(), strUser, strPassword, strVersion);
}
