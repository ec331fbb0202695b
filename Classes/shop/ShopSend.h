#pragma once

#include <vector>

#include "shop/EShopType.h"

// Sender of the shop requests; class-level operations, no state. Each one follows the game
// server's link check, goes on the current connection and is not kept for resend; the
// ones with the wait panel start their request timer.
class CShopSend
{
public:
    // Request 141, the sale of one item kind from the bag: u32 item id, u32 count, with the
    // wait panel. Nothing is sent when the link check fails.
    static bool RequestSellItem(unsigned int nItemId, unsigned int nCount);
    // Request 142, the shop's goods, with the wait panel: u32 shop type, one byte 1 for a
    // paid refresh and 0 otherwise. False without the network.
    static bool RequestFlushGood(bool bPaid, EShopType eShop);
    // Request 143, a purchase, with the wait panel: u32 shop type, i32 field id, u32 goods
    // id, u32 count.
    static bool RequestBuyGood(int nFieldId, unsigned int nGoodsId, unsigned int nCount, EShopType eShop);
    // Request 144, the sale of several item kinds, without the wait panel: u32 number of
    // values, then per kind u32 item id and u32 count. Values are item id and count in
    // turn; a trailing odd value is dropped.
    static bool RequestSellItemEx(const std::vector<unsigned int>& vecValues);
};
