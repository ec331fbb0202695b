#include "arena/ArenaHelper.h"

#include "game/Player.h"
#include "player/DynamicData.h"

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
