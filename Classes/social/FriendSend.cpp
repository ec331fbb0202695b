/*
 * Turns each friend action into one request message. The public methods choose a message id and a
 * body shape (a filler byte, a player id, a text or a flag) and all end in Send, which begins the
 * request, builds the body and hands both to the shared sender. A false result means that a check
 * refused the input, no network logic was available, the body did not fit, or the sender did not
 * take it.
 */
#include "social/FriendSend.h"

#include <functional>

#include "Net/NetLogic.h"
#include "Support/DynamicNetPackage.h"
#include "core/TimeLog.h"
#include "game/RequestSend.h"

namespace
{
const unsigned short REQUEST_ADD_FRIEND_BY_NAME = 118;
const unsigned short REQUEST_REMOVE_FRIEND = 119;
const unsigned short REQUEST_ADD_FRIEND_BY_DBID = 120;
const unsigned short REQUEST_BEG_FRIEND_LIST = 121;
const unsigned short REQUEST_BEG_FRIEND_APPLY_LIST = 122;
const unsigned short REQUEST_AGREE_ADD_FRIEND = 123;
const unsigned short REQUEST_REFUSE_ADD_FRIEND = 124;
const unsigned short REQUEST_GIVE_POWER = 125;
const unsigned short REQUEST_GET_POWER = 126;
const unsigned short REQUEST_FRIEND_HELP_FIGHT = 127;
const unsigned short REQUEST_DEFAULT_ADD_FRIEND = 128;
const unsigned short REQUEST_CHANGE_PERSONALITY_NAME = 129;
const unsigned short REQUEST_FRIEND_CORRECT_RATE = 130;

const char* const SOURCE_FILE = "jni/../../Classes/FriendSend";

// The link message goes first: it builds its own body in the shared buffer, so the
// request's body is built after it.
bool Send(unsigned short uMsgId, const std::function<void(_SDynamicNetPackage&)>& fill)
{
    CNetLogic* pNetLogic = CRequestSend::BeginRequest(false);
    if (pNetLogic == nullptr)
        return false;
    _SDynamicNetPackage pack;
    fill(pack);
    // A body that did not fit is dropped here, so a cut-off request never leaves.
    if (pack.IsOverflowed())
        return false;
    return CRequestSend::SendPack(pNetLogic, uMsgId, pack, false, true);
}

bool SendFiller(unsigned short uMsgId)
{
    return Send(uMsgId, [](_SDynamicNetPackage& pack) { pack << static_cast<unsigned char>(0); });
}

bool SendPlayerId(unsigned short uMsgId, uint64_t uPlayerId)
{
    return Send(uMsgId, [uPlayerId](_SDynamicNetPackage& pack)
                { pack << static_cast<unsigned long long>(uPlayerId); });
}

// The size plus 1 takes in the closing zero, so "abc" is pushed with length 4. The length is
// narrowed to unsigned short, so a caller must bound the text first; both callers refuse half of
// NET_PACK_SIZE or more. The reference capture holds because Send runs the lambda before it
// returns.
bool SendText(unsigned short uMsgId, const std::string& strText)
{
    return Send(uMsgId, [&strText](_SDynamicNetPackage& pack)
                { pack.PushDynamic(strText.c_str(), static_cast<unsigned short>(strText.size() + 1)); });
}
} // namespace

bool CFriendSend::SendAddFriendByName(const std::string& strName)
{
    // The checks come before the timer, so a refused name starts no timing.
    if (strName.empty() || strName.size() >= _SDynamicNetPackage::NET_PACK_SIZE / 2)
        return false;
    if (CTimeLog::m_pInstance != nullptr)
        CTimeLog::m_pInstance->StartTime(ETimeLogType_AddFriendByName, SOURCE_FILE, "SendAddFriendByName",
                                         __LINE__);
    return SendText(REQUEST_ADD_FRIEND_BY_NAME, strName);
}

bool CFriendSend::SendRemoveFriend(uint64_t uPlayerId)
{
    return SendPlayerId(REQUEST_REMOVE_FRIEND, uPlayerId);
}

bool CFriendSend::SendAddFriendByDBId(uint64_t uPlayerId)
{
    return SendPlayerId(REQUEST_ADD_FRIEND_BY_DBID, uPlayerId);
}

bool CFriendSend::SendBegFriendList()
{
    return SendFiller(REQUEST_BEG_FRIEND_LIST);
}

bool CFriendSend::SendBegFriendApplyList()
{
    return SendFiller(REQUEST_BEG_FRIEND_APPLY_LIST);
}

bool CFriendSend::SendAgreeAddFriend(uint64_t uPlayerId)
{
    return SendPlayerId(REQUEST_AGREE_ADD_FRIEND, uPlayerId);
}

bool CFriendSend::SendRefuseAddFriend(uint64_t uPlayerId)
{
    return SendPlayerId(REQUEST_REFUSE_ADD_FRIEND, uPlayerId);
}

bool CFriendSend::SendGivePower(uint64_t uPlayerId)
{
    return SendPlayerId(REQUEST_GIVE_POWER, uPlayerId);
}

bool CFriendSend::SendGetPower(uint64_t uPlayerId)
{
    return SendPlayerId(REQUEST_GET_POWER, uPlayerId);
}

bool CFriendSend::SendFriendHelpFight()
{
    return SendFiller(REQUEST_FRIEND_HELP_FIGHT);
}

bool CFriendSend::SendDefaultAddFriend(bool bOn)
{
    return Send(REQUEST_DEFAULT_ADD_FRIEND,
                [bOn](_SDynamicNetPackage& pack) { pack << static_cast<unsigned char>(bOn ? 1 : 0); });
}

// Unlike a name, an empty signature is sent: its text is the closing zero alone, length 1.
bool CFriendSend::SendChangePersonalityName(const std::string& strText)
{
    if (strText.size() >= _SDynamicNetPackage::NET_PACK_SIZE / 2)
        return false;
    return SendText(REQUEST_CHANGE_PERSONALITY_NAME, strText);
}

bool CFriendSend::SendFriendAnswerCorrectRate(uint64_t uPlayerId)
{
    return SendPlayerId(REQUEST_FRIEND_CORRECT_RATE, uPlayerId);
}
