#pragma once

#include <cstdint>

// Sender of the friend requests. Keeps no state. Each request follows the link check, goes
// on the current connection with the wait panel and is not kept for resend.
class CFriendSend
{
public:
    CFriendSend() = default;

    // Request 119: removes the friend with that player id.
    bool SendRemoveFriend(uint64_t uPlayerId);
    // Request 127: asks for the fight-helper candidates (a one-byte filler body).
    bool SendFriendHelpFight();
    // Request 121: asks for the friend list (a one-byte filler body).
    bool SendBegFriendList();
};
