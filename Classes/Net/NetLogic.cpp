#include "NetLogic.h"

#include "GameConfigMgr.h"
#include "GameLogicMgr.h"

bool CNetLogic::Init()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetGameConfigMgr() != nullptr)
        m_nConnectTimeOut = pLogic->GetGameConfigMgr()->GetInt(4);
    return true;
}

void CNetLogic::Stop()
{
    m_bStop.store(true);
}

void CNetLogic::MainThread()
{
    DispatchMsg();
}

void CNetLogic::DispatchMsg()
{
    // Replies are queued by the network thread; with no connection there is nothing queued.
}
