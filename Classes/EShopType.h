#pragma once

// The shop kinds: ids of shop.tab.
enum EShopType : int
{
    EShopType_Min = 1,
    EShopType_Normal = 1,
    EShopType_Max = 7,
};
