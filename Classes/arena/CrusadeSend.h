#pragma once

// Sender of the crusade requests. Keeps no state: every operation may be called without an
// instance. Each returns false without the player record or the network; otherwise it sends
// the link message on a fresh connection, then the request with the wait panel, and returns
// whether the request was queued.
class CCrusadeSend
{
public:
    CCrusadeSend() = default;

    // 278, the crusade state: one filler byte.
    static bool SendCrusadeInit();

    // 282, the won crusade fight: exam positions, answer statistics, answer tools, then the
    // saved states of the player's cards (i32 count, then card id, health and anger each).
    static bool SendCrusadeChallengeWin();
    // 283, the lost one: the same, then five opponent card states (card id, health, anger)
    // in enemy slot order, zeros for an empty slot.
    static bool SendCrusadeChallengeFail();
};
