#include "tutorial/NewbieSend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "core/TimeLog.h"
#include "game/RequestSend.h"

namespace
{
const unsigned short REQUEST_NEWBIE_STEP = 178;
}

bool CNewbieSend::SendNewbieStep(unsigned int uStep)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false, EConnectType_Check);
    if (pNetLogic == nullptr)
        return false;
    CRequestSend::StartTime(ETimeLogType_Newbie, __FILE__, __func__, __LINE__);
    _SDynamicNetPackage pack;
    pack << uStep;
    return CRequestSend::SendPack(pNetLogic, REQUEST_NEWBIE_STEP, pack, false, false);
}
