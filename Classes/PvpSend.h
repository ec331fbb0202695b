#pragma once

// Sender of the PvP requests. Keeps no state.
class CPvpSend
{
public:
    CPvpSend() = default;

    // Request 250, the won PvP fight, after the link message, with the wait panel: the exam
    // positions of question classes 1 to 8, the fight's answer statistics (u32 count, then
    // question id, right and total answers in ascending question id) and player numbers 36
    // to 40. False without the player record; else the result of the send.
    bool SendPvpChallengeWin();
};
