#pragma once

// Sender of the crusade requests (278 to 285). Keeps no state: every operation may be called
// without an instance. Each returns false without the player record or the network;
// otherwise it sends the link message on a fresh connection, then the request with the wait
// panel, not kept for resend, and returns whether the request was queued.
class CCrusadeSend
{
public:
    CCrusadeSend() = default;

    // 278, the crusade state: one filler byte.
    static bool SendCrusadeInit();
    // 279, a beaten check point's opponent: i32 check point.
    static bool SendCrusadeCheckPointView(int nIndex);
    // 280, the current check point's opponent: i32 check point.
    static bool SendCrusadeCheckPointChallenge(int nIndex);
    // 281, the fight: one filler byte; prompt 45 and nothing sent while the crusade line-up
    // (saved line-up 13) is empty.
    static bool SendCrusadeChallengeConfirm();
    // 282, the won crusade fight: exam positions, answer statistics, answer tools, then the
    // saved states of the player's cards in arrival order (i32 count, then card id, health
    // and anger each).
    static bool SendCrusadeChallengeWin();
    // 283, the lost one: the same, then the opponent's five card states (card id, health,
    // anger) in slot order, zeros for an empty slot.
    static bool SendCrusadeChallengeFail();
    // 284, a reward box: i32 box index.
    static bool SendCrusadeGetCheckPointReward(int nIndex);
    // 285, a restart of the ladder: one filler byte.
    static bool SendCrusadeRestart();
};
