#pragma once

// Sender of the card requests; class-level operations, no state. Each one is preceded by
// the link check, goes on the current connection with the wait panel, is not kept for
// resend and is sent only while the player record exists.
class CCardSend
{
public:
    // Request 99, summoning a card from its chips.
    static bool SendCallCard(int nCardId);
    // Request 100, raising a card's stars.
    static bool SendCardStarAdd(int nCardId);
    // Request 101, advancing a card.
    static bool SendCardAdvance(int nCardId);
};
