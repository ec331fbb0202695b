/*
 * Builds a task record from a row and registers the task's id with its counter type. Rows with an
 * id of 0 or below yield null and register nothing.
 */
#include "tables/TableTask.h"

#include "tables/TableDataMgr.h"
#include "tables/TaskCountTypeData.h"
#include "tables/TaskData.h"

CTableBaseInfo* CTableTask::ReadRow()
{
    int nId = GetInt("ID");
    if (nId <= 0)
        return nullptr;
    CTaskData* pInfo = new CTaskData();
    pInfo->SetId(nId);
    pInfo->SetType(GetInt("type"));
    pInfo->SetDate(GetString("time"));
    pInfo->SetAmount(GetInt("amount"));
    pInfo->SetName(GetView("name"));
    pInfo->SetTips(GetView("tips"));
    pInfo->SetFloorLevel(GetInt("floorlevel"));
    pInfo->SetForegroundTask(GetInt("foregroundtask"));
    pInfo->SetCountId(GetInt("countid"));
    pInfo->SetTarget(GetInt("target"));
    pInfo->SetTaskReward(GetString("award"));
    pInfo->SetVal(GetInt("val"));
    pInfo->SetFinishDelete(GetInt("finishdelete"));
    pInfo->SetStartTime(GetInt("starttime"));
    pInfo->SetOverTime(GetInt("overtime"));
    pInfo->SetForwardUI(GetInt("forwardui"));
    pInfo->SetForwardData(GetInt("forwarddata"));
    // Relies on SetCountId having run above. With no table manager, or no counter type under that
    // id, the task is still returned but no counter lists it.
    if (CTableDataMgr* pTables = CTableDataMgr::m_pInstance)
    {
        if (CTaskCountTypeData* pCounter =
                pTables->GetData<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, pInfo->GetCountId()))
            pCounter->AddTask(nId);
    }
    return pInfo;
}
