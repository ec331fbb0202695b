#include "tutorial/NewbieLogic.h"

#include "game/Player.h"
#include "tables/ETable.h"
#include "tables/NewbieInfo.h"
#include "tables/TableDataMgr.h"

bool CNewbieLogic::Init()
{
    return true;
}

void CNewbieLogic::AddSpacialStep(int nStep)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pTables == nullptr || pPlayer == nullptr)
        return;
    const CNewbieInfo* pInfo = pTables->GetData<CNewbieInfo>(TABLE_NEWBIE, nStep);
    if (pInfo == nullptr)
        return;
    pPlayer->m_NewbieCom.AddStep(pInfo->GetGroupId(), nStep);
}
