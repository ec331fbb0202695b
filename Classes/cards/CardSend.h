#pragma once

// Sender of the card requests; class-level operations, no state. Each one is preceded by
// the link check, goes on the current connection with the wait panel and is not kept for
// resend. All but the two feeding requests are sent only while the player record exists.
// Each returns what the network's send returns (false when nothing was sent).
class CCardSend
{
public:
    // Request 98, feeding one item to a card.
    static bool SendCardAddExp(int nCardId, int nItemId);
    // Request 108, feeding the item until the card is full.
    static bool SendCardAddFullExp(int nCardId, int nItemId);
    // Request 99, summoning a card from its chips.
    static bool SendCallCard(int nCardId);
    // Request 100, raising a card's stars.
    static bool SendCardStarAdd(int nCardId);
    // Request 101, advancing a card.
    static bool SendCardAdvance(int nCardId);
    // Request 102, putting the slot's equipment on (slot 0 to 5).
    static bool SendPutOnEquip(int nCardId, int nSlot);
    // Request 103, strengthening the slot's equipment.
    static bool SendEquipLevelUp(int nCardId, int nSlot);
    // Request 105, composing an item or piece.
    static bool SendPieceCompose(int nItemId);
    // Request 106, composing an equipment.
    static bool SendEquipCompose(int nEquipId);
    // Request 107, equipping every slot that can be filled.
    static bool SendQuickEquip(int nCardId);
};
