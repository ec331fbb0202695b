#pragma once

// Sender of the friend requests. Keeps no state.
class CFriendSend
{
public:
    CFriendSend() = default;
};
