#pragma once

#include "Net/HandleBase.h"

// Reply functions of the card draws (30107 to 30112). A draw reply opens the draw result
// screen over the draw screen, clears it, applies every drawn entry to the bag and the owned
// cards (each pushed to the result screen), takes the price off locally and starts the result
// screen's effect. A body that does not hold what it says is refused whole with one log line.
class CTreasureBoxHandle : public CHandleBase
{
public:
    CTreasureBoxHandle() = default;

    void RegistAllSysTemHandle() override;

    // One draw entry (byte kind, byte owned, u32 id, u32 count): one friend draw.
    static bool OnRequestCardByFriend(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                      unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 n, then n entries: ten friend draws.
    static bool OnRequestCardByFriendTen(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                         unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 rune paid (0 or less: the draw was free), then one entry.
    static bool OnRequestCardByRuneSingle(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                          unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 n, then n entries: ten rune draws.
    static bool OnRequestCardByRuneTen(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                       unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 seconds until the next free rune draw.
    static bool OnRequestCardInfo(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                  unsigned int uWordB, void* pBody, unsigned short uLength);
    // u32 friend points.
    static bool ReflushFriendPoint(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                   unsigned int uWordB, void* pBody, unsigned short uLength);

    // Kept for the protocol's sake; nothing calls it.
    static unsigned int DeComposeCard(unsigned int uCard) { return uCard; }
    // Applies one drawn entry: kind 0 an item or equipment into the bag, kind 1 a card (turned
    // into its split items when owned), each pushed to the result screen with the reply's
    // entry count; other kinds are skipped.
    static void GiveItemCard(unsigned int uPosition, unsigned char byKind, unsigned char byOwned,
                             unsigned int uId, int nEntryCount, unsigned int uCount);
};
