/*
 * Keeps one card view per battle position in a map that holds a reference to each: Init fills the
 * positions, lookups give null or an empty list for a position without a view, and the destructor
 * releases what is left.
 */
#include "battle/BattleCardMgr.h"

#include "battle/CardInfo.h"

CBattleCardMgr::~CBattleCardMgr()
{
    for (auto& entry : m_mapCardInfo)
        entry.second->release();
    m_mapCardInfo.clear();
}

bool CBattleCardMgr::Init()
{
    for (int nPos = 1; nPos <= POSITION_COUNT; ++nPos)
        PushCardInfo(new CCardInfo(nPos));
    return true;
}

void CBattleCardMgr::PushCardInfo(CCardInfo* pInfo)
{
    if (pInfo == nullptr)
        return;
    // emplace leaves an existing entry alone, so the refused newcomer is released here or it would
    // leak.
    if (!m_mapCardInfo.emplace(pInfo->GetPos(), pInfo).second)
        pInfo->release();
}

CCardInfo* CBattleCardMgr::FindCardInfo(int nPos) const
{
    auto it = m_mapCardInfo.find(nPos);
    return it != m_mapCardInfo.end() ? it->second : nullptr;
}

std::vector<engine::LoadingBar*> CBattleCardMgr::GetLoadingBar(int nPos) const
{
    const CCardInfo* pInfo = FindCardInfo(nPos);
    return pInfo != nullptr ? pInfo->GetLoadingBar() : std::vector<engine::LoadingBar*>();
}
