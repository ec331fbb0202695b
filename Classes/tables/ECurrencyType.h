#pragma once

// The currencies of prices, shops and rewards.
enum ECurrencyType
{
    CURRENCY_GOLD = 1,
    CURRENCY_RUNE = 2,
    CURRENCY_ITEM = 3, // paid with an item ("exchange" of a shop entry)
    CURRENCY_COUPON = 4,
    CURRENCY_PLAZA_COIN = 5,
    CURRENCY_PVP_COIN = 6,
    CURRENCY_CRUSADE_COIN = 7,
};
