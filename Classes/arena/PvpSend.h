#pragma once

#include <cstdint>

// Sender of the PvP requests. Keeps no state: every operation may be called without an
// instance. Each sends the link message on a fresh connection, starts the request's timing,
// then queues the request with the wait panel, not kept for resend, and returns whether it
// was queued; unless said otherwise it refuses (false, nothing sent) without the player
// record or the network. A request without values carries one filler byte.
class CPvpSend
{
public:
    CPvpSend() = default;

    // 248, the challenge list.
    static bool SendGetPvpChallengeList();
    // 249, a challenge of the opponent at list index 0 to 2: index, rank, player id.
    static bool SendPvpChallenge(int nIndex, int nRank, uint64_t uPlayerId);
    // 250, the won PvP fight: the exam positions of question classes 1 to 8, the fight's
    // answer statistics (u32 count, then question id, right and total answers in ascending
    // question id) and player numbers 36 to 40.
    static bool SendPvpChallengeWin();
    // 251, the lost PvP fight: the same body.
    static bool SendPvpChallengeFail();
    // 252, a player's defence line-up.
    static bool SendGetPvpChallengeInfo(uint64_t uPlayerId);
    // 253, the ranking; 254, the battle reports; 255, more challenges (no screen sends it).
    static bool SendGetPvpRank();
    static bool SendGetPvpResultList();
    static bool SendAddPVPEnterNum();
    // 256, clearing the cool-down.
    static bool SendClearPVPCD();
    // 257, the player's own defence line-up.
    static bool SendGetDefenceBattleQueue();
    // 258, the fight of the challenged opponent; an empty attack line-up (saved line-up 14)
    // is refused with prompt 45.
    static bool SendPvpChallengeConfirm();
    // 259, buying a challenge; sent also without the player record.
    static bool SendAddVipPVPBuyNum();
};
