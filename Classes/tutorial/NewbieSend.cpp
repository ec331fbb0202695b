#include "tutorial/NewbieSend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "core/TimeLog.h"
#include "game/GameNetMgr.h"

namespace
{
const unsigned short REQUEST_NEWBIE_STEP = 178;
}

bool CNewbieSend::SendNewbieStep(unsigned int uStep)
{
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    if (pNet == nullptr || pNet->GetNetLogic() == nullptr)
        return false;
    CNetLogic* pNetLogic = pNet->GetNetLogic();
    pNetLogic->SendLoginLinkCheck(EConnectType_Check);
    if (CTimeLog::m_pInstance != nullptr)
        CTimeLog::m_pInstance->StartTime(ETimeLogType_Newbie, __FILE__, __func__, __LINE__);
    _SDynamicNetPackage pack;
    pack << uStep;
    return pNetLogic->SendNetMessage(REQUEST_NEWBIE_STEP, _SDynamicNetPackage::g_NetPack, pack.GetLength(),
                                     EConnectType_None, false, false);
}
