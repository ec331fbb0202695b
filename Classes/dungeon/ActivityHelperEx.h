#pragma once

#include <vector>

#include "core/BaseMgr.h"

class CActivityOutItem;

// The pool of twenty activity tiles, the working list of the current list refresh and the
// tint of closed tiles (configuration string 140, read on first use).
class CActivityHelperEx : public CBaseMgr
{
public:
    static const int TILE_COUNT = 20;

    CActivityHelperEx();
    ~CActivityHelperEx() override;
    CActivityHelperEx(const CActivityHelperEx&) = delete;
    CActivityHelperEx& operator=(const CActivityHelperEx&) = delete;

    // Tile 0 to 19 of the pool, null otherwise.
    CActivityOutItem* GetActivityOutItem(int nIndex) const;
    // The working list's entry; null past its end.
    CActivityOutItem* GetActivityOutItemAfterSort(int nIndex) const;
    int GetVecItemSize() const { return static_cast<int>(m_vItems.size()); }
    void ClearVecItem() { m_vItems.clear(); }
    void PustItemInVec(CActivityOutItem* pItem) { m_vItems.push_back(pItem); }
    void SortActivity();
    // Tiles in window first, then the sooner key, then the smaller activity id.
    static bool SortActivityRule(const CActivityOutItem* pA, const CActivityOutItem* pB);
    // The index-th value of the closed-tile tint; 0 outside it.
    int GetColor(int nIndex);

private:
    CActivityOutItem* m_pItems[TILE_COUNT] = {};
    std::vector<CActivityOutItem*> m_vItems;
    std::vector<int> m_vColor;
};
