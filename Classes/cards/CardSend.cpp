#include "cards/CardSend.h"

#include <cstdint>

#include "Net/NetLogic.h"
#include "game/Player.h"
#include "game/RequestSend.h"

namespace
{
const unsigned short REQUEST_CALL_CARD = 99;
const unsigned short REQUEST_CARD_STAR_ADD = 100;
const unsigned short REQUEST_CARD_ADVANCE = 101;

bool SendCardId(unsigned short uMsgId, int nCardId)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(true);
    if (pNetLogic == nullptr)
        return false;
    const uint32_t uValue = static_cast<uint32_t>(nCardId);
    unsigned char body[4] = {static_cast<unsigned char>(uValue), static_cast<unsigned char>(uValue >> 8),
                             static_cast<unsigned char>(uValue >> 16),
                             static_cast<unsigned char>(uValue >> 24)};
    return pNetLogic->SendNetMessage(uMsgId, body, sizeof(body), EConnectType_None, false, true);
}
} // namespace

bool CCardSend::SendCallCard(int nCardId)
{
    return SendCardId(REQUEST_CALL_CARD, nCardId);
}

bool CCardSend::SendCardStarAdd(int nCardId)
{
    return SendCardId(REQUEST_CARD_STAR_ADD, nCardId);
}

bool CCardSend::SendCardAdvance(int nCardId)
{
    return SendCardId(REQUEST_CARD_ADVANCE, nCardId);
}
