/*
 * Carries an SDK login from the native callback to request 44. The callback packs the account id,
 * user name and session into an item and queues it; when the queue runs DoSynchronizate, the id is
 * stored and the rest goes out with the channel number.
 */
#include "login/LoginSync.h"

#include "engine/UserDefault.h"

#include "Support/SynchronizateLogic.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "login/LoginSend.h"
#include "tables/GameConfigMgr.h"

void CLoginSync::StoreRoleId() const
{
    engine::UserDefault::getInstance()->setStringForKey("RoleId", m_strAccountId);
}

void CLoginSync::DoSynchronizate()
{
    StoreRoleId();
    CGameLogicMgr* pLogic = Logic();
    // A missing logic root or configuration gives channel 0 instead of stopping the login.
    const int nChannel = pLogic != nullptr && pLogic->GetGameConfigMgr() != nullptr
                             ? pLogic->GetGameConfigMgr()->GetChannelInt(EChannelConfig_Channel)
                             : 0;
    CGameNetMgr* pNet = GameNet();
    if (pNet != nullptr && pNet->GetLoginSend() != nullptr)
        pNet->GetLoginSend()->SendLoginGame_SDK(m_strUserName, nChannel, m_strSession);
}

void Java_com_cardquiz_client_AppReflect_LoginSuc(long long nAccountId, const char* szUserName,
                                                  const char* szSession)
{
    // The item is not touched after the push, since another thread may already be using it.
    CLoginSync* pItem = new CLoginSync();
    pItem->SetAccountId(std::to_string(nAccountId));
    // A std::string must not be built from a null pointer, so a null text becomes an empty one.
    pItem->SetUserName(szUserName != nullptr ? szUserName : "");
    pItem->SetSession(szSession != nullptr ? szSession : "");
    CSynchronizateLogic::GetInstance()->PushSynchronizate(pItem);
}
