#pragma once

// Sender of the arena and tournament requests. Keeps no state. Each request is sent only
// while the player record exists, after the game-server link check, on that connection
// with the wait panel; the result is whether the network logic accepted it.
class CArenaSend
{
public:
    CArenaSend() = default;

    // Request 213, the tournament state (one byte, 0); not kept for resend.
    bool SendFinalInit();
};
