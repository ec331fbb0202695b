#include "social/FriendSend.h"

#include "Net/NetLogic.h"
#include "game/RequestSend.h"

namespace
{
const unsigned short REQUEST_REMOVE_FRIEND = 119;
const unsigned short REQUEST_FRIEND_HELP_FIGHT = 127;
const unsigned short REQUEST_BEG_FRIEND_LIST = 121;

bool SendBody(unsigned short uMsgId, unsigned char* pBody, unsigned short uLength)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    return pNetLogic->SendNetMessage(uMsgId, pBody, uLength, EConnectType_None, false, true);
}
} // namespace

bool CFriendSend::SendRemoveFriend(uint64_t uPlayerId)
{
    unsigned char body[8];
    for (int i = 0; i < 8; ++i)
        body[i] = static_cast<unsigned char>(uPlayerId >> (8 * i));
    return SendBody(REQUEST_REMOVE_FRIEND, body, sizeof(body));
}

bool CFriendSend::SendFriendHelpFight()
{
    unsigned char filler = 0;
    return SendBody(REQUEST_FRIEND_HELP_FIGHT, &filler, 1);
}

bool CFriendSend::SendBegFriendList()
{
    unsigned char filler = 0;
    return SendBody(REQUEST_BEG_FRIEND_LIST, &filler, 1);
}
