#pragma once

#include <vector>

#include "shop/EShopType.h"
#include "tables/ECurrencyType.h"

// Refresh schedule of the shops and money checks before a purchase. The refresh points
// come from configuration string 32: a "|" list of configuration rows, each "hour|minute".
class CShopHelper
{
public:
    // Where the shop screen was opened from.
    enum EShopEntry
    {
        SHOP_ENTRY_HOME = 1,
        SHOP_ENTRY_PVP = 2,
        SHOP_ENTRY_LEAGUE = 3,
        SHOP_ENTRY_CRUSADE = 4,
    };

    CShopHelper() = default;

    void SetShopEntry(int nEntry) { m_nShopEntry = nEntry; }
    int GetShopEntry() const { return m_nShopEntry; }

    // Reads the points when either list is empty, then CheckFlushTime.
    void CheckConfigFlushTime();
    // Today's times again once the day has rolled over.
    void CheckFlushTime();
    // The schedule checks, then CheckQuickFlushTime.
    bool IsCanFlushShop(EShopType eShop);
    // The shop's last refresh lies before the latest refresh point at or before now
    // (today's midnight counts as one once any point is configured).
    bool CheckQuickFlushTime(EShopType eShop) const;
    const std::vector<unsigned int>& GetFlushTimes() const { return m_vecFlushTime; }

    // Whether the player holds the amount in that currency; when short, the currency's
    // shortage tip (none for rune, whose callers offer the recharge, nor for items). False
    // without the player record.
    bool CheckMoney(ECurrencyType eCurrency, int nAmount);

private:
    void FindFlushTime();
    void SetFlushTime();

    std::vector<int> m_vecFlushHour;
    std::vector<int> m_vecFlushMinute;
    std::vector<unsigned int> m_vecFlushTime;
    int m_nShopEntry = 0;
};
