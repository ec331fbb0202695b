#pragma once

#include <cstdint>
#include <map>
#include <vector>

// One shop's state in the player record: its paid refresh count, its last refresh time
// (server seconds) and its goods fields in the order of arrival. The goods replies fill it.
class CShopInfo
{
public:
    // One goods field: its id, the goods row it sells and the units already bought.
    struct SField
    {
        unsigned int nFieldId = 0;
        int nGoodsId = 0;
        int nBuyNum = 0;
    };

    CShopInfo() = default;
    virtual ~CShopInfo();
    CShopInfo(const CShopInfo&) = delete;
    CShopInfo& operator=(const CShopInfo&) = delete;

    bool HasShopItem(unsigned int nFieldId) const { return m_mapField.count(nFieldId) != 0; }
    // Ignored for a field id the shop already holds.
    void AddShopItem(unsigned int nFieldId, int nGoodsId, int nBuyNum);
    void InitShopItem(unsigned int nFieldId, int nGoodsId, int nBuyNum)
    {
        AddShopItem(nFieldId, nGoodsId, nBuyNum);
    }
    // Adds the units to the field's bought count (clamped to the int range); nothing for a
    // field the shop lacks. The goods id is not used.
    void AddShopItemBuy(unsigned int nFieldId, int nGoodsId, long long nUnits);
    // Units bought of the field; 0 for a field the shop lacks.
    int GetShopBuyItem(unsigned int nFieldId) const;
    int GetShopItemCount() const { return static_cast<int>(m_vecField.size()); }
    // The index getters give 0 outside the list.
    int GetShopItem(int nIndex) const;
    unsigned int GetFieldItem(int nIndex) const;
    int GetShopBuyCount(int nIndex) const;
    // Frees every field; the count and the time stay.
    void ClearShop();

    void SetFlushCount(unsigned int nCount) { m_nFlushCount = nCount; }
    unsigned int GetFlushCount() const { return m_nFlushCount; }
    void AddFlushCount() { ++m_nFlushCount; }
    void InitFlushCount(unsigned int nCount) { SetFlushCount(nCount); }
    void SetFlushTime(uint64_t uTime) { m_nFlushTime = uTime; }
    uint64_t GetFlushTime() const { return m_nFlushTime; }
    void InitFlushTime(uint64_t uTime) { SetFlushTime(uTime); }

private:
    const SField* FieldAt(int nIndex) const;

    unsigned int m_nFlushCount = 0;
    uint64_t m_nFlushTime = 0;
    std::vector<SField*> m_vecField;
    std::map<unsigned int, SField*> m_mapField;
};
