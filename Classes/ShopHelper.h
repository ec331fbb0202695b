#pragma once

#include "ECurrencyType.h"

// Refresh schedule of the shops and money checks before a purchase.
class CShopHelper
{
public:
    CShopHelper() = default;

    // Whether the player holds the amount in that currency; when short, the currency's
    // shortage tip (none for rune, whose callers offer the recharge, nor for items). False
    // without the player record.
    bool CheckMoney(ECurrencyType eCurrency, int nAmount);
};
