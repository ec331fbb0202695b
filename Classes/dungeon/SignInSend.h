#pragma once

// Sender of the sign-in requests; class-level operations, no state. Each one follows the
// game server's link check, goes on the current connection with the wait panel, is not
// kept for resend and starts its request timer; nothing is sent without the player record.
class CSignInSend
{
public:
    // Request 168, the month's sign-in state; a one-byte body whose value is not read.
    static bool InitSignIn();
    // Request 169, today's sign-in; a one-byte body whose value is not read.
    static bool SignIn();
    // Request 170, a section's cumulative reward: i32 section 0 to 4.
    static bool SignInReward(int nSection);
    // Request 171, making up a missed day; a one-byte body whose value is not read.
    static bool Patch();
};
