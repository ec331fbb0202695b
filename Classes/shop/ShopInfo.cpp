/*
 * Holds one shop's goods fields, reachable by position through a vector and by field id through a
 * map. Both containers point to the same objects, so a bought count changed through the map is
 * seen by the index getters too. The vector owns the fields, and the two containers must be filled
 * and cleared together.
 */
#include "shop/ShopInfo.h"

#include <climits>
#include <cstddef>

CShopInfo::~CShopInfo()
{
    ClearShop();
}

void CShopInfo::AddShopItem(unsigned int nFieldId, int nGoodsId, int nBuyNum)
{
    if (HasShopItem(nFieldId))
        return;
    SField* pField = new SField();
    pField->nFieldId = nFieldId;
    pField->nGoodsId = nGoodsId;
    pField->nBuyNum = nBuyNum;
    m_vecField.push_back(pField);
    m_mapField[nFieldId] = pField;
}

void CShopInfo::AddShopItemBuy(unsigned int nFieldId, int nGoodsId, long long nUnits)
{
    (void)nGoodsId;
    auto it = m_mapField.find(nFieldId);
    if (it == m_mapField.end())
        return;
    // Summed in 64 bits before clamping: 2147483640 bought plus 10 gives 2147483647 instead of
    // overflowing.
    long long nBought = static_cast<long long>(it->second->nBuyNum) + nUnits;
    if (nBought > INT_MAX)
        nBought = INT_MAX;
    if (nBought < INT_MIN)
        nBought = INT_MIN;
    it->second->nBuyNum = static_cast<int>(nBought);
}

int CShopInfo::GetShopBuyItem(unsigned int nFieldId) const
{
    auto it = m_mapField.find(nFieldId);
    return it != m_mapField.end() ? it->second->nBuyNum : 0;
}

const CShopInfo::SField* CShopInfo::FieldAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetShopItemCount() ? m_vecField[static_cast<size_t>(nIndex)] : nullptr;
}

int CShopInfo::GetShopItem(int nIndex) const
{
    const SField* pField = FieldAt(nIndex);
    return pField != nullptr ? pField->nGoodsId : 0;
}

unsigned int CShopInfo::GetFieldItem(int nIndex) const
{
    const SField* pField = FieldAt(nIndex);
    return pField != nullptr ? pField->nFieldId : 0;
}

int CShopInfo::GetShopBuyCount(int nIndex) const
{
    const SField* pField = FieldAt(nIndex);
    return pField != nullptr ? pField->nBuyNum : 0;
}

// Each field is deleted once, through the vector; the map holds the same pointers and must be
// emptied with it.
void CShopInfo::ClearShop()
{
    for (SField* pField : m_vecField)
        delete pField;
    m_vecField.clear();
    m_mapField.clear();
}
