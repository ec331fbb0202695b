#include "arena/ArenaHelper.h"

#include "arena/ArenaSend.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "tables/ArenaData.h"

void CArenaHelper::ResetDayData()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_ARENA_ENTRIES, 0);
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_FINAL_ENTRIES, 0);
}

void CArenaHelper::UpdateArenaAnswer(int nRound, int nAnswered, int nTime, int nRight)
{
    SArenaAnswer& answer = m_mapPlayerAnswer[nRound];
    answer.nAnswered = nAnswered;
    answer.nTime = nTime;
    answer.nRight = nRight;
}

const SArenaAnswer* CArenaHelper::GetPlayerAnswer(int nRound) const
{
    auto it = m_mapPlayerAnswer.find(nRound);
    return it != m_mapPlayerAnswer.end() ? &it->second : nullptr;
}

int CArenaHelper::GetEnterArenaId() const
{
    const int nCount = Tables() != nullptr ? Tables()->GetDataCount(TABLE_ARENA) : 0;
    for (int nId = 0; nId < nCount; ++nId)
    {
        const CArenaData* pArena = FindRecord<CArenaData>(TABLE_ARENA, nId);
        if (pArena != nullptr && pArena->GetLowerLimit() <= m_nArenaPoint &&
            (pArena->GetUpperLimit() <= 0 || m_nArenaPoint <= pArena->GetUpperLimit()))
            return nId;
    }
    return 0;
}

bool CArenaHelper::GetArenaRank() const
{
    return CArenaSend::SendGetArenaRankData(0, 0);
}
