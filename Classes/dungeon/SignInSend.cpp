/*
 * Sends the four sign-in requests and starts a time log for each, which the matching reply
 * function in CSignInHandle ends. No state is checked here, so callers should ask CSignInMgr
 * first.
 */
#include "dungeon/SignInSend.h"

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "core/TimeLog.h"
#include "game/Player.h"
#include "game/RequestSend.h"

namespace
{
const unsigned short REQUEST_INIT_SIGN_IN = 168;
const unsigned short REQUEST_SIGN_IN = 169;
const unsigned short REQUEST_SIGN_IN_REWARD = 170;
const unsigned short REQUEST_SIGN_IN_PATCH = 171;

bool SendFiller(unsigned short uMsgId, ETimeLogType eTimer)
{
    // Without a net logic object nothing is sent and no timer starts, so none is left waiting for
    // a reply.
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(true);
    if (pNetLogic == nullptr)
        return false;
    CRequestSend::StartTime(eTimer, __FILE__, __func__, __LINE__);
    // These requests have no parameters; a single zero byte serves as the body.
    unsigned char filler = 0;
    return pNetLogic->SendNetMessage(uMsgId, &filler, 1, EConnectType_None, false, true);
}
} // namespace

bool CSignInSend::SignIn()
{
    return SendFiller(REQUEST_SIGN_IN, ETimeLogType_SignIn);
}

bool CSignInSend::SignInReward(int nSection)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(true);
    if (pNetLogic == nullptr)
        return false;
    CRequestSend::StartTime(ETimeLogType_SignInReward, __FILE__, __func__, __LINE__);
    _SDynamicNetPackage pack;
    // The section goes out as given; the range check is in CSignInMgr::SignInReward.
    pack << nSection;
    return CRequestSend::SendPack(pNetLogic, REQUEST_SIGN_IN_REWARD, pack, false, true);
}

bool CSignInSend::Patch()
{
    return SendFiller(REQUEST_SIGN_IN_PATCH, ETimeLogType_SignInPatch);
}

bool CSignInSend::InitSignIn()
{
    return SendFiller(REQUEST_INIT_SIGN_IN, ETimeLogType_InitSignIn);
}
