#pragma once

// The player's shop states: goods, buy counts, refresh count and next refresh time per shop.
// The shop replies fill them; until then there is nothing to clear.
class CShopCom
{
public:
    CShopCom() = default;

    void Reset() {}
};
