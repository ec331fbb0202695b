#pragma once

#include "tables/ECurrencyType.h"
#include "tables/TableBaseInfo.h"

// One shop entry of shopitem.tab: what it sells, for what, and to which player levels.
class CShopParam : public CTableBaseInfo
{
public:
    void SetItemId(unsigned int n) { m_uItemId = n; }
    unsigned int GetItemId() const { return m_uItemId; }
    void SetCardId(unsigned int n) { m_uCardId = n; }
    unsigned int GetCardId() const { return m_uCardId; }
    void SetCurrencyType(ECurrencyType e) { m_eCurrency = e; }
    ECurrencyType GetCurrencyType() const { return m_eCurrency; }
    void SetPrice(unsigned int n) { m_uPrice = n; }
    unsigned int GetPrice() const { return m_uPrice; }
    // Lowest player level that sees the entry.
    void SetLevelLimit(unsigned int n) { m_uLevelLimit = n; }
    unsigned int GetLevelLimit() const { return m_uLevelLimit; }
    // Highest player level that sees it; 0 for no limit.
    void SetLevelMax(unsigned int n) { m_uLevelMax = n; }
    unsigned int GetLevelMax() const { return m_uLevelMax; }
    // Units per purchase.
    void SetCount(unsigned int n) { m_uCount = n; }
    unsigned int GetCount() const { return m_uCount; }
    // The item paid when the entry is bought by exchange.
    void SetCostItem(unsigned int n) { m_uCostItem = n; }
    unsigned int GetCostItem() const { return m_uCostItem; }
    void SetWidget(unsigned int n) { m_uWidget = n; }
    unsigned int GetWidget() const { return m_uWidget; }

    // Whether a player of the level sees the entry (levels compared as signed numbers).
    bool IsMeetLevel(int nLevel) const;

private:
    unsigned int m_uItemId = 0;
    unsigned int m_uCardId = 0;
    ECurrencyType m_eCurrency = ECurrencyType(0);
    unsigned int m_uPrice = 0;
    unsigned int m_uLevelLimit = 0;
    unsigned int m_uLevelMax = 0;
    unsigned int m_uCount = 1;
    unsigned int m_uCostItem = 0;
    unsigned int m_uWidget = 0;
};
