#include "Net/HandleBase.h"

#include "game/GameNetMgr.h"

bool CHandleBase::RegistHandle(unsigned short uId, HandleFun pFun)
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet == nullptr || pNet->GetMsgHandleDataMgr() == nullptr)
        return false;
    return pNet->GetMsgHandleDataMgr()->RegistSystemHandle(uId, pFun);
}
