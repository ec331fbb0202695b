/*
 * Keeps item counts in a map by item id, with a second list holding the ids in the order they were
 * first added. Adding and deleting update the two together, so an id is in the list exactly while
 * it is in the map. Each successful change then has the card container recompute its red dot,
 * which is why both need a player. Answer tools are found by scanning the map against the item
 * table.
 */
#include "player/PropsContainer.h"

#include <algorithm>
#include <limits>

#include "Support/Log.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "tables/ETable.h"
#include "tables/ItemParam.h"
#include "tables/TableDataMgr.h"

namespace
{

// Clamps to the int range; the wide parameters let a caller negate any int before passing it.
int SaturatedSum(long long nA, long long nB)
{
    const long long nSum = nA + nB;
    if (nSum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (nSum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(nSum);
}

} // namespace

void CPropsContainer::AddProps(int nItemId, int nCount, EItemSource eSource)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    if (Log* pLog = GameLog())
        // "增加道具: 道具Id = %d, 数量 = %d, 来源 = %d" in the GBK code page.
        pLog->WriteDebugLog(
            "\xd4\xf6\xbc\xd3\xb5\xc0\xbe\xdf: \xb5\xc0\xbe\xdfId = %d, \xca\xfd\xc1\xbf = %d, "
            "\xc0\xb4\xd4\xb4 = %d",
            nItemId, nCount, static_cast<int>(eSource));

    int nTotal = nCount;
    auto it = m_mapItemCount.find(nItemId);
    if (it == m_mapItemCount.end())
    {
        // Only an id new to the map is appended to the order list, so the list holds no duplicates
        // and a later top-up keeps the item's place.
        m_mapItemCount[nItemId] = nCount;
        m_vItemOrder.push_back(nItemId);
    }
    else
    {
        it->second = SaturatedSum(it->second, nCount);
        nTotal = it->second;
    }

    // Scripts are sent the new total, not the amount added; without a message center the items
    // still count.
    if (CGameLogicMgr::m_pInstance != nullptr && CGameLogicMgr::m_pInstance->GetMsgCenterMgr() != nullptr)
    {
        CMsgParam param;
        param.SetString("pieceNumChange");
        param.SetInt(nItemId);
        param.SetFloat(static_cast<float>(nTotal));
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("Exe_LuaFunctionParam2", param);
    }

    pPlayer->GetCardContainer()->ChangeCardState();
}

// With 5 held, deleting 3 leaves 2, deleting 5 removes the item, and deleting 6 returns false with
// nothing changed.
bool CPropsContainer::DeleteProps(int nItemId, int nCount)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return false;
    auto it = m_mapItemCount.find(nItemId);
    if (it == m_mapItemCount.end())
        return false;
    if (it->second < nCount)
    {
        if (Log* pLog = GameLog())
            // "异常情况DeleteProps : 道具 = %d, 道具数量 = %d" in the GBK code page.
            pLog->WriteDebugLog("\xd2\xec\xb3\xa3\xc7\xe9\xbf\xf6"
                                "DeleteProps : \xb5\xc0\xbe\xdf = %d, \xb5\xc0\xbe\xdf\xca\xfd\xc1\xbf = %d",
                                nItemId, nCount);
        return false;
    }
    if (it->second == nCount)
    {
        m_mapItemCount.erase(it);
        DeletePropsFormVector(nItemId);
    }
    else
    {
        it->second = SaturatedSum(it->second, -static_cast<long long>(nCount));
    }
    pPlayer->GetCardContainer()->ChangeCardState();
    return true;
}

int CPropsContainer::GetPropsNum(int nItemId) const
{
    auto it = m_mapItemCount.find(nItemId);
    return it != m_mapItemCount.end() ? it->second : 0;
}

int CPropsContainer::GetItemId(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return 0;
    return m_vItemOrder[static_cast<size_t>(nIndex)];
}

// The map is ordered by id, so the match is the lowest owned id of that kind. GetATItemNums
// therefore gives that one item's count, not a total over the kind, and it belongs to the id
// GetATItemID returns.
std::map<int, int>::const_iterator CPropsContainer::FindATItem(EATConsItemType eKind) const
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pTables == nullptr)
        return m_mapItemCount.end();
    for (auto it = m_mapItemCount.begin(); it != m_mapItemCount.end(); ++it)
    {
        const CItemParam* pItem = pTables->GetData<CItemParam>(TABLE_ITEM, it->first);
        if (pItem != nullptr && pItem->GetAnswerToolKind() == static_cast<int>(eKind))
            return it;
    }
    return m_mapItemCount.end();
}

int CPropsContainer::GetATItemNums(EATConsItemType eKind) const
{
    auto it = FindATItem(eKind);
    return it != m_mapItemCount.end() ? it->second : 0;
}

int CPropsContainer::GetATItemID(EATConsItemType eKind) const
{
    auto it = FindATItem(eKind);
    return it != m_mapItemCount.end() ? it->first : 0;
}

void CPropsContainer::DeletePropsFormVector(int nItemId)
{
    auto it = std::find(m_vItemOrder.begin(), m_vItemOrder.end(), nItemId);
    if (it != m_vItemOrder.end())
        m_vItemOrder.erase(it);
}

// Neither scripts nor the red dot are told; the dot keeps its state until the next
// ChangeCardState.
void CPropsContainer::ClearPropsContainer()
{
    m_vItemOrder.clear();
    m_mapItemCount.clear();
}
