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

    // 228, entering an activity stage: i32 stage id, i32 current line-up number; refused
    // (nothing sent) while the current line-up is empty. Not kept for resend.
    static bool SendEnterActivity(int nStage);

    // 230, the ranking of a timed activity stage: i32 stage id. Not kept for resend.
    static bool SendAskRankData(int nStage);

    // 229, the end of a timed activity fight (1 won, 0 lost); false without the player record
    // or the network. The activity helper's won flag takes the win flag first, its new-best
    // flag is cleared and the result is weighed against the stage's best. Body: rounds played
    // (the round index, + 1 on a win), the client clock in milliseconds (u64), the win flag,
    // the whole seconds the activity countdown counted, the positions of the monsters that
    // died (the list is emptied), the stage id, exam positions, helper id, answer statistics
    // and answer tools. Kept for resend, with the wait panel.
    static bool SendFinishActivity(int nWin);
};
