#pragma once

// Sender of the card-draw requests; class-level operations, no state. Each body is one byte
// of 0; each request follows the link check, goes on the current connection with the wait
// panel, is not kept for resend and is timed in its own slot. Each returns what the
// network's send returns (false when nothing was sent).
class CTreasureBoxSend
{
public:
    CTreasureBoxSend() = default;

    // Request 148, one friend draw (paid in gold).
    static bool RequestCardByFriend();
    // Request 153, ten friend draws.
    static bool RequestCardByFriendTen();
    // Request 149, one rune draw; the server makes it free when it is due.
    static bool RequestCardByRuneSingle();
    // Request 150, ten rune draws.
    static bool RequestCardByRuneTen();
    // Request 151, the seconds until the next free rune draw.
    static bool RequestTreasureInfo();
    // Request 152, the player's friend points.
    static bool RequestFlushFriendPoint();
};
