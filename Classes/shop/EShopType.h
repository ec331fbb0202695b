#pragma once

// A shop: the id of its row in the shop table.
enum EShopType : int
{
    EShopType_First = 1,
    EShopType_Last = 7,
};
