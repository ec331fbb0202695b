#include "TDLogic.h"

#include "GameConfigMgr.h"
#include "GameLogicMgr.h"

CTDLogic* CTDLogic::GetInstance()
{
    static CTDLogic s_TDLogic;
    return &s_TDLogic;
}

bool CTDLogic::IsEnabled() const
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetGameConfigMgr() == nullptr)
        return false;
    return pLogic->GetGameConfigMgr()->GetInt(29) > 0;
}

// The platform has no analytics class to call, so an event that passes its checks ends here.

void CTDLogic::Init(const std::string& strChannelId)
{
    if (!IsEnabled() || strChannelId.empty())
        return;
}

void CTDLogic::SetAccount(const std::string& strAccountId, uint64_t uPlayerId, const std::string& strText, int nLevel)
{
    (void)strAccountId;
    (void)nLevel;
    if (!IsEnabled() || strText.empty() || uPlayerId == 0)
        return;
}
