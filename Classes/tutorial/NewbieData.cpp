#include "tutorial/NewbieData.h"

#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"

int CNewbieData::CurPlotFight()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetClientStateMgr() == nullptr || pLogic->GetNewbieData() == nullptr)
        return 0;
    if (pLogic->GetClientStateMgr()->GetCurState() != EClientState_PlotFight)
        return 0;
    return pLogic->GetNewbieData()->GetFightCount();
}
