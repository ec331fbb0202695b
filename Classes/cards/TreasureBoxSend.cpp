/*
 * Turns the six card-draw calls into network requests. The public methods only pick a message
 * number, a timing slot and their own name; SendDraw does the shared work of getting the
 * connection, starting the timing, packing the body and sending. No state is kept between calls,
 * so they can come in any order.
 */
#include "cards/TreasureBoxSend.h"

#include <cstdint>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "core/TimeLog.h"
#include "game/RequestSend.h"

namespace
{
const unsigned short REQUEST_FRIEND = 148;
const unsigned short REQUEST_RUNE_SINGLE = 149;
const unsigned short REQUEST_RUNE_TEN = 150;
const unsigned short REQUEST_INFO = 151;
const unsigned short REQUEST_FRIEND_POINT = 152;
const unsigned short REQUEST_FRIEND_TEN = 153;

// The timing log names the sender by its class.
const char* const SOURCE_NAME = "TreasureBoxSend";

// szFunction has to come from the caller: __func__ in here would read SendDraw for all six
// requests, and __LINE__ is the same for them all.
bool SendDraw(unsigned short uMsgId, ETimeLogType eSlot, const char* szFunction)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    // Comes after the null check, so a request that gets no connection starts no timing.
    CRequestSend::StartTime(eSlot, SOURCE_NAME, szFunction, __LINE__);
    _SDynamicNetPackage pack;
    // A request needs a body; the server reads nothing from it.
    pack << static_cast<uint8_t>(0);
    return CRequestSend::SendPack(pNetLogic, uMsgId, pack, false, true);
}
} // namespace

bool CTreasureBoxSend::RequestCardByFriend()
{
    return SendDraw(REQUEST_FRIEND, ETimeLogType_DrawFriend, __func__);
}

bool CTreasureBoxSend::RequestCardByFriendTen()
{
    return SendDraw(REQUEST_FRIEND_TEN, ETimeLogType_DrawFriendTen, __func__);
}

bool CTreasureBoxSend::RequestCardByRuneSingle()
{
    return SendDraw(REQUEST_RUNE_SINGLE, ETimeLogType_DrawRune, __func__);
}

bool CTreasureBoxSend::RequestCardByRuneTen()
{
    return SendDraw(REQUEST_RUNE_TEN, ETimeLogType_DrawRuneTen, __func__);
}

bool CTreasureBoxSend::RequestTreasureInfo()
{
    return SendDraw(REQUEST_INFO, ETimeLogType_DrawInfo, __func__);
}

bool CTreasureBoxSend::RequestFlushFriendPoint()
{
    return SendDraw(REQUEST_FRIEND_POINT, ETimeLogType_DrawFriendPoint, __func__);
}
