#pragma once

#include <cstdint>

// Sender of the arena and tournament requests. Keeps no state: every operation may be
// called without an instance. Each returns false without the player record or the network;
// otherwise it sends the link message on a fresh connection, then the request with the wait
// panel, and returns whether the request was queued.
class CArenaSend
{
public:
    CArenaSend() = default;

    // 208, the race field of an arena: i32 arena id. Needs the line-up and the fight state.
    static bool SendEnterArenaScene(int nArenaId);
    // 209, an arena race won: round index, dead monster positions (the list is emptied), the
    // player's round records, exam positions, helper id, the treasure boxes won that the fight
    // offered, answer statistics and answer tools. Needs participant 9. Kept for resend.
    static bool SendArenaVictory();
    // 210, an arena race lost: as 209 without the round records. Kept for resend.
    static bool SendArenaFail();
    // 211, a participant's line-up: i32 index 0 to 9.
    static bool SendGetArenaBattleCard(int nIndex);
    // 212, the race fight: i32 arena id, i32 number of the line-up in use; nothing for an
    // empty line-up.
    static bool SendArenaBattleStart(int nArenaId);
    // 213, the tournament state: one byte 0.
    static bool SendFinalInit();
    // 214, the tournament's top ten in detail: one byte 0.
    static bool SendFinalTopDetailInit();
    // 215, a tournament fight: i32 number of the line-up in use; nothing for an empty one.
    static bool SendFinalStart();
    // 216 and 218, a tournament fight won or lost: the damage dealt, answer statistics and
    // answer tools. Kept for resend.
    static bool SendFinalVictory(int nHurt);
    static bool SendFinalFail(int nHurt);
    // 217, a tournament fight goes on: i32 pay kind, 0 rune, 1 gold.
    static bool SendFinalContinue(int nPayKind);
    // 219, a page of an arena's ranking: i32 arena id, i32 page (0 the player's page). Arena
    // 0 asks for the player's arena; nothing is sent when the arena table lacks the arena.
    static bool SendGetArenaRankData(int nArenaId, int nPage);
    // 220, a ranked player's line-up: u64 player id.
    static bool SendGetArenaRankBattleQueue(uint64_t uPlayerId);
};
