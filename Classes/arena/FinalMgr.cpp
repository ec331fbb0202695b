#include "arena/FinalMgr.h"

#include "game/Player.h"
#include "tables/ETable.h"
#include "tables/FinalData.h"
#include "tables/TableBase.h"
#include "tables/TableDataMgr.h"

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
        if (pRow->GetMinLevel() > nLevel)
            return -1;
        if (pRow->GetMaxLevel() <= 0 || pRow->GetMaxLevel() >= nLevel)
            return pRow->GetId();
    }
    return -1;
}
