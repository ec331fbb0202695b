/*
 * Turns each card operation into a message number and a body of one or two ints. The public
 * senders differ only in the number, the values and whether a player is required; SendInts does
 * the work for them, from obtaining the connection to handing over the packed bytes.
 */
#include "cards/CardSend.h"

#include <cstdint>
#include <initializer_list>

#include "Net/NetLogic.h"
#include "game/RequestSend.h"

namespace
{
const unsigned short REQUEST_CARD_ADD_EXP = 98;
const unsigned short REQUEST_CALL_CARD = 99;
const unsigned short REQUEST_CARD_STAR_ADD = 100;
const unsigned short REQUEST_CARD_ADVANCE = 101;
const unsigned short REQUEST_PUT_ON_EQUIP = 102;
const unsigned short REQUEST_EQUIP_LEVEL_UP = 103;
const unsigned short REQUEST_PIECE_COMPOSE = 105;
const unsigned short REQUEST_EQUIP_COMPOSE = 106;
const unsigned short REQUEST_QUICK_EQUIP = 107;
const unsigned short REQUEST_CARD_ADD_FULL_EXP = 108;

// The body is a few little-endian ints, built locally: it needs no codec.
bool SendInts(unsigned short uMsgId, bool bNeedPlayer, std::initializer_list<int> values)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(bNeedPlayer);
    // Without a connection object the request ends here, before a body is built.
    if (pNetLogic == nullptr)
        return false;
    // Room for exactly two ints, the most a sender here passes. A request with a third value needs
    // a larger array first.
    unsigned char body[8] = {};
    unsigned short uLength = 0;
    for (int nValue : values)
    {
        // Shifting an unsigned value keeps the byte split well defined for negative ints too. The
        // lowest byte goes first: 300 becomes 2C 01 00 00 in hex.
        const uint32_t uValue = static_cast<uint32_t>(nValue);
        for (int i = 0; i < 4; ++i)
            body[uLength++] = static_cast<unsigned char>(uValue >> (8 * i));
    }
    // uLength is 4 or 8 by now, so unused bytes of the array are not sent.
    return pNetLogic->SendNetMessage(uMsgId, body, uLength, EConnectType_None, false, true);
}
} // namespace

bool CCardSend::SendCardAddExp(int nCardId, int nItemId)
{
    return SendInts(REQUEST_CARD_ADD_EXP, false, {nCardId, nItemId});
}

bool CCardSend::SendCardAddFullExp(int nCardId, int nItemId)
{
    return SendInts(REQUEST_CARD_ADD_FULL_EXP, false, {nCardId, nItemId});
}

bool CCardSend::SendCallCard(int nCardId)
{
    return SendInts(REQUEST_CALL_CARD, true, {nCardId});
}

bool CCardSend::SendCardStarAdd(int nCardId)
{
    return SendInts(REQUEST_CARD_STAR_ADD, true, {nCardId});
}

bool CCardSend::SendCardAdvance(int nCardId)
{
    return SendInts(REQUEST_CARD_ADVANCE, true, {nCardId});
}

bool CCardSend::SendPutOnEquip(int nCardId, int nSlot)
{
    return SendInts(REQUEST_PUT_ON_EQUIP, true, {nCardId, nSlot});
}

bool CCardSend::SendEquipLevelUp(int nCardId, int nSlot)
{
    return SendInts(REQUEST_EQUIP_LEVEL_UP, true, {nCardId, nSlot});
}

bool CCardSend::SendPieceCompose(int nItemId)
{
    return SendInts(REQUEST_PIECE_COMPOSE, true, {nItemId});
}

bool CCardSend::SendEquipCompose(int nEquipId)
{
    return SendInts(REQUEST_EQUIP_COMPOSE, true, {nEquipId});
}

bool CCardSend::SendQuickEquip(int nCardId)
{
    return SendInts(REQUEST_QUICK_EQUIP, true, {nCardId});
}
