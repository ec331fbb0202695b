#pragma once

#include <cstdint>
#include <string>

// Sender of the friend requests (118 to 130). Keeps no state. Each request follows the link
// check, goes on the current connection with the wait panel and is not kept for resend; the
// result is whether the network logic took it.
class CFriendSend
{
public:
    CFriendSend() = default;

    // 118: str name; nothing for an empty name.
    bool SendAddFriendByName(const std::string& strName);
    // 119: removes the friend with that player id.
    bool SendRemoveFriend(uint64_t uPlayerId);
    // 120: applies to become that player's friend.
    bool SendAddFriendByDBId(uint64_t uPlayerId);
    // 121 and 122: the friend list and the application list (one-byte filler bodies).
    bool SendBegFriendList();
    bool SendBegFriendApplyList();
    // 123 and 124: answers an application.
    bool SendAgreeAddFriend(uint64_t uPlayerId);
    bool SendRefuseAddFriend(uint64_t uPlayerId);
    // 125 and 126: gives stamina to a friend, takes the stamina a friend gave.
    bool SendGivePower(uint64_t uPlayerId);
    bool SendGetPower(uint64_t uPlayerId);
    // 127: asks for the fight-helper candidates (a one-byte filler body).
    bool SendFriendHelpFight();
    // 128: one byte, the auto-accept flag.
    bool SendDefaultAddFriend(bool bOn);
    // 129: str signature.
    bool SendChangePersonalityName(const std::string& strText);
    // 130: asks for a friend's correct rates.
    bool SendFriendAnswerCorrectRate(uint64_t uPlayerId);
};
