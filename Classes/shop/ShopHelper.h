#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shop/EShopType.h"
#include "tables/ECurrencyType.h"

// Refresh schedule of the shops and money checks before a purchase. The refresh points
// come from configuration string 32: a "|" list of configuration rows, each "hour|minute".
class CShopItemInfoUI;
class CShopParam;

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
    virtual ~CShopHelper();
    CShopHelper(const CShopHelper&) = delete;
    CShopHelper& operator=(const CShopHelper&) = delete;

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
    // Seconds to the next refresh point, or to the next midnight after the last one; 0
    // without the player record, the shop's row or its state.
    unsigned int GetFlushTime(EShopType eShop) const;
    // Whether a refresh point of today is still to come (or is now).
    bool IsTodayFlush() const;
    // The hour of the next refresh point, today's or else tomorrow's first; 0 without points.
    int GetFlushHour() const;
    // A shop last refreshed before today's midnight starts the day with no paid refresh.
    void CheckDayFirstFlush(EShopType eShop);
    // With bAsk, asks the server for the goods of a shop that has none or is stale.
    void CheckReflushTaoBao(bool bAsk, EShopType eShop);
    // The day check, the refresh check, then the shop's goods and field ids in field order
    // (left empty without the shop's row) and the page drawn into the shop screen.
    void RefShop(EShopType eShop, bool bAsk, unsigned int nPage);

    // --- drawing into the shop screen's goods list (20 goods a page, two a cell)

    static constexpr int GOODS_PER_PAGE = 20;

    // Takes every cell out of the goods list; the cells stay for reuse.
    void HideAllItem();
    // The cell of that index, made when past the cells made so far; a kept cell that is out
    // of the list goes back into it. Null without the cell template.
    CShopItemInfoUI* GetItemInfoUI(int nIndex);
    int GetItemInfoCount() const { return static_cast<int>(m_vecItemInfo.size()); }
    // Fills the page's cells from the goods prepared by RefShop, then the screen's page line,
    // shop and balance. Nothing without the shop's row.
    void RefTaoBaoUI(EShopType eShop, int nPage);
    // Every cell's units left, both halves.
    void RefOverCount();
    const std::vector<unsigned int>& GetGoodsIds() const { return m_vecGoodsId; }
    const std::vector<unsigned int>& GetFieldIds() const { return m_vecFieldId; }

    // The balance of a currency (for items, the count of that item in the bag); 0 outside
    // 1 to 7 and without the player record.
    uint64_t GetCurrey(ECurrencyType eCurrency, int nItem) const;
    // The icon picture of a currency; "" outside 1 to 7.
    std::string GetCurreyImage(ECurrencyType eCurrency) const;
    // The price icon of a goods row: its exchange item's picture for currency 3, else the
    // currency's icon.
    std::string GetGoodsCoinImage(const CShopParam& goods) const;

    // Whether the player holds the amount in that currency; when short, the currency's
    // shortage tip (none for rune, whose callers offer the recharge, nor for items). False
    // without the player record.
    bool CheckMoney(ECurrencyType eCurrency, int nAmount);

private:
    CShopItemInfoUI* CreateItemInfoUI();
    void FindFlushTime();
    void SetFlushTime();

    std::vector<unsigned int> m_vecGoodsId;
    std::vector<unsigned int> m_vecFieldId;
    std::vector<int> m_vecFlushHour;
    std::vector<int> m_vecFlushMinute;
    std::vector<unsigned int> m_vecFlushTime;
    int m_nShopEntry = 0;
    std::vector<CShopItemInfoUI*> m_vecItemInfo;
};
