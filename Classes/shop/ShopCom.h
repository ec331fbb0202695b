#pragma once

#include "shop/EShopType.h"
#include "shop/ShopInfo.h"

// The player's shop states: one per shop kind (index 0 unused by the kinds 1 to 7).
class CShopCom
{
public:
    static constexpr int SHOP_COUNT = 8;

    CShopCom() = default;
    virtual ~CShopCom() = default;

    // The state of a shop kind; null outside 0 to 7.
    CShopInfo* GetShopInfo(EShopType eShop)
    {
        const int nIndex = static_cast<int>(eShop);
        return nIndex >= 0 && nIndex < SHOP_COUNT ? &m_arrShop[nIndex] : nullptr;
    }

    // Empties every shop's goods; the counts and times stay.
    void Reset()
    {
        for (CShopInfo& shop : m_arrShop)
            shop.ClearShop();
    }

private:
    CShopInfo m_arrShop[SHOP_COUNT];
};
