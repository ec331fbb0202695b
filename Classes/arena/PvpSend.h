#pragma once

// Sender of the PvP requests. Keeps no state.
class CPvpSend
{
public:
    CPvpSend() = default;

    // Request 259, buying PvP challenges, and request 256, clearing the PvP cool-down:
    // after the link message, no body, with the wait panel. False without the network.
    bool SendAddVipPVPBuyNum();
    bool SendClearPVPCD();

    // Request 250, the won PvP fight, after the link message, with the wait panel: the exam
    // positions of question classes 1 to 8, the fight's answer statistics (u32 count, then
    // question id, right and total answers in ascending question id) and player numbers 36
    // to 40. False without the player record; else the result of the send.
    static bool SendPvpChallengeWin();
    // Request 251, the lost PvP fight: the same body.
    static bool SendPvpChallengeFail();
};
