#pragma once

#include "shop/EShopType.h"

// Sender of the shop requests; class-level operations, no state. Each one follows the game
// server's link check, goes on the current connection, is not kept for resend and starts
// its request timer.
class CShopSend
{
public:
    // Request 142, the shop's goods, with the wait panel: u32 shop type, one byte 1 for a
    // paid refresh and 0 otherwise. False without the network.
    static bool RequestFlushGood(bool bPaid, EShopType eShop);
};
