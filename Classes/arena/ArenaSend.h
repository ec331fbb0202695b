#pragma once

// Sender of the arena and tournament requests. Keeps no state: every operation may be
// called without an instance. Each returns false without the player record or the network;
// otherwise it sends the link message on a fresh connection, then the request with the wait
// panel, and returns whether the request was queued.
class CArenaSend
{
public:
    CArenaSend() = default;

    // 210, an arena race lost: round index, the positions of the monsters that died (the
    // list is emptied), exam positions, helper id, the treasure boxes won that the fight
    // offered, answer statistics and answer tools. Kept for resend.
    static bool SendArenaFail();
    // 219, a page of an arena's ranking: i32 arena id, i32 page (0 the player's page). Arena
    // 0 asks for the player's arena; nothing is sent when the arena table lacks the arena.
    static bool SendGetArenaRankData(int nArenaId, int nPage);
    // 213, the tournament state: one byte 0.
    static bool SendFinalInit();
    // 216 and 218, a tournament fight won or lost: the damage dealt, answer statistics and
    // answer tools. Kept for resend.
    static bool SendFinalVictory(int nHurt);
    static bool SendFinalFail(int nHurt);
};
