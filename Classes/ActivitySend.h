#pragma once

// Sender of the activity requests. Keeps no state. Each request follows the game-server
// link check and goes on that connection with the wait panel; the result is whether the
// network logic accepted it.
class CActivitySend
{
public:
    CActivitySend() = default;

    // Request 231, the activity scores (a one-byte filler); its reply opens the activity
    // screen. Not kept for resend.
    bool SendActivityScore();
};
