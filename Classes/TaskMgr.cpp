#include "TaskMgr.h"

void CTaskMgr::AddTaskCountData(int nType, int nCount, int nValue)
{
    // The value is matched against the conditions of the type's tasks once they are loaded.
    (void)nValue;
    if (nType < 1)
        return;
    m_mapTaskCount[nType] += nCount;
}

int CTaskMgr::GetTaskCount(int nType) const
{
    auto it = m_mapTaskCount.find(nType);
    return it != m_mapTaskCount.end() ? it->second : 0;
}
