/*
 * Works out which tournament and which boss the player may fight, and whether a fight may be asked
 * for now. GetFinalId turns the player's level into a table row, GetBossId turns that row and the
 * weekday into a card id, and EnterFinalCheck chains both after checking the day's entries. These
 * three change no state; the stored fight fields are touched here by Reset alone.
 */
#include "arena/FinalMgr.h"

#include "UI/framework/PromptHelper.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/FinalData.h"
#include "tables/TableBase.h"
#include "tables/TableDataMgr.h"

namespace
{
const int SUNDAY = 0;
const int SATURDAY = 6;

void Prompt(EPrompt eId)
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId);
}
} // namespace

int CFinalMgr::GetFinalId() const
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CTableBase* pTable = pTables != nullptr ? pTables->GetTable(TABLE_FINAL) : nullptr;
    if (pTable == nullptr || CPlayer::m_pInstance == nullptr)
        return -1;
    const int nLevel = CPlayer::m_pInstance->GetDynamicData()->GetCurLevel();
    for (int i = 0; i < pTable->GetInfoCount(); ++i)
    {
        const CFinalData* pRow = dynamic_cast<const CFinalData*>(pTable->GetDataByIndex(i));
        if (pRow == nullptr)
            continue;
        // Stopping here relies on rows sorted by rising minimum level. With bands 10 to 19 and 30
        // to 0, level 25 passes the first row and stops at the second with -1, while level 40 gets
        // the second row.
        if (pRow->GetMinLevel() > nLevel)
            return -1;
        if (pRow->GetMaxLevel() <= 0 || pRow->GetMaxLevel() >= nLevel)
            return pRow->GetId();
    }
    return -1;
}

int CFinalMgr::GetBossId(int nFinalId) const
{
    const CFinalData* pRow = FindRecord<CFinalData>(TABLE_FINAL, nFinalId);
    const CTimeMgr* pClock = Logic() != nullptr ? Logic()->GetTimeMgr() : nullptr;
    if (pRow == nullptr || pClock == nullptr)
        return 0;
    const int nWeekDay = pClock->GetWeekDay();
    // Keeps the index below within the row's list: weekday 3 reads index 2, and weekday 0 reads
    // the last one.
    if (nWeekDay < SUNDAY || nWeekDay > SATURDAY)
        return 0;
    // The row lists Monday first and Sunday seventh.
    return pRow->GetBoss(nWeekDay == SUNDAY ? CFinalData::BOSS_COUNT - 1 : nWeekDay - 1);
}

bool CFinalMgr::EnterFinalCheck() const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    const CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    if (pPlayer == nullptr || pConfig == nullptr)
        return false;
    if (pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_FINAL_ENTRIES) >=
        pConfig->GetInt(EConfig_FinalEntriesDay))
    {
        Prompt(EPrompt_TourEntryCheck);
        return false;
    }
    const int nFinalId = GetFinalId();
    if (nFinalId <= 0)
    {
        Prompt(EPrompt_EntryCheck);
        return false;
    }
    return GetBossId(nFinalId) > 0;
}

void CFinalMgr::Reset()
{
    m_nFinalId = 0;
    m_nCurHurt = 0;
    m_nTotalHurt = 0;
    m_nContinueNum = 0;
}
