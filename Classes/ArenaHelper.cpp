/*
 * Zeroes both daily entry counters in the player's dynamic data, and does nothing without a player
 * record.
 */
#include "ArenaHelper.h"

#include "DynamicData.h"
#include "Player.h"

void CArenaHelper::ResetDayData()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_ARENA_ENTRIES, 0);
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_FINAL_ENTRIES, 0);
}
