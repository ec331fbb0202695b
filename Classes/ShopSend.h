#pragma once

#include "EShopType.h"

// Sender of the shop requests. Keeps no state. Each request follows the game-server link
// check, goes on that connection and is not kept for resend; the result is whether the
// network logic accepted it.
class CShopSend
{
public:
    // Request 142, a shop's goods: u32 shop kind, one byte paid flag (1 a paid refresh).
    // With the wait panel.
    static bool RequestFlushGood(bool bPaid, EShopType eShop);
};
