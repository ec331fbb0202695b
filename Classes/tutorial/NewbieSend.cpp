/*
 * Sends the two tutorial requests, each a single step number under its own request id, through one
 * shared helper.
 */
#include "tutorial/NewbieSend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "core/TimeLog.h"
#include "game/RequestSend.h"

namespace
{
const unsigned short REQUEST_NEWBIE_STEP = 178;
const unsigned short REQUEST_NEWBIE_SPACIAL_STEP = 179;

bool SendStep(unsigned short uRequest, unsigned int uStep)
{
    // Without a connection object it returns false before the time log is started or a package is
    // built; otherwise the result is SendPack's.
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false, EConnectType_Check);
    if (pNetLogic == nullptr)
        return false;
    CRequestSend::StartTime(ETimeLogType_Newbie, __FILE__, __func__, __LINE__);
    _SDynamicNetPackage pack;
    pack << uStep;
    return CRequestSend::SendPack(pNetLogic, uRequest, pack, false, false);
}
} // namespace

bool CNewbieSend::SendNewbieStep(unsigned int uStep)
{
    return SendStep(REQUEST_NEWBIE_STEP, uStep);
}

bool CNewbieSend::SendNewbieSpacialStep(unsigned int uStep)
{
    return SendStep(REQUEST_NEWBIE_SPACIAL_STEP, uStep);
}
