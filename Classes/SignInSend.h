#pragma once

// Sender of the sign-in requests. Keeps no state. Each is sent only while the player
// record and its numbers exist, after the game-server link check, on that connection with
// the wait panel and not kept for resend; the result is whether the network logic
// accepted it.
class CSignInSend
{
public:
    // Request 168, the month's sign-in state (a one-byte filler).
    static bool InitSignIn();
};
