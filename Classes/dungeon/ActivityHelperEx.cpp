/*
 * Builds a fixed pool of tiles and hands them out by index, while a separate working list of plain
 * pointers is cleared, filled, sorted and then read by position. The pool owns its tiles; the
 * working list owns nothing, so clearing it frees nothing. The closed-tile tint is parsed on
 * demand and kept.
 */
#include "dungeon/ActivityHelperEx.h"

#include <algorithm>
#include <string>

#include "Support/Utility.h"
#include "UI/dungeon/ActivityOutItem.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"

CActivityHelperEx::CActivityHelperEx()
{
    for (CActivityOutItem*& pItem : m_pItems)
        pItem = new CActivityOutItem();
}

CActivityHelperEx::~CActivityHelperEx()
{
    for (CActivityOutItem* pItem : m_pItems)
    {
        // ReleaseUI has to come first, since release may free the tile.
        pItem->ReleaseUI();
        pItem->release();
    }
}

CActivityOutItem* CActivityHelperEx::GetActivityOutItem(int nIndex) const
{
    return nIndex >= 0 && nIndex < TILE_COUNT ? m_pItems[nIndex] : nullptr;
}

CActivityOutItem* CActivityHelperEx::GetActivityOutItemAfterSort(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetVecItemSize() ? m_vItems[nIndex] : nullptr;
}

bool CActivityHelperEx::SortActivityRule(const CActivityOutItem* pA, const CActivityOutItem* pB)
{
    if (pA->m_nInWindow != pB->m_nInWindow)
        return pA->m_nInWindow > pB->m_nInWindow;
    if (pA->m_uKey != pB->m_uKey)
        return pA->m_uKey < pB->m_uKey;
    // Only equal ids leave two tiles tied; the stable sort then keeps them in the order they were
    // pushed.
    return pA->m_nActivityId < pB->m_nActivityId;
}

void CActivityHelperEx::SortActivity()
{
    std::stable_sort(m_vItems.begin(), m_vItems.end(), &CActivityHelperEx::SortActivityRule);
}

int CActivityHelperEx::GetColor(int nIndex)
{
    if (m_vColor.empty() && Logic() != nullptr && Logic()->GetConfigMgr() != nullptr)
    {
        // With a text of 10|20|30, index 1 gives 20 and index 3 gives 0.
        std::vector<std::string> vParts;
        SplitString(Logic()->GetConfigMgr()->GetString(EConfig_ActivityClosedTint), vParts, '|');
        for (const std::string& strPart : vParts)
            m_vColor.push_back(std::atoi(strPart.c_str()));
    }
    return nIndex >= 0 && nIndex < static_cast<int>(m_vColor.size()) ? m_vColor[nIndex] : 0;
}
