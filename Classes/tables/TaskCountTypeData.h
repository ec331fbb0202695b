#pragma once

#include <set>

#include "tables/TableBaseInfo.h"

// One task counter type of taskcount.tab: when it is cleared, the counters related to it and
// the tasks that count with it.
class CTaskCountTypeData : public CTableBaseInfo
{
public:
    void SetClearType(int n) { m_nClearType = n; }
    int GetClearType() const { return m_nClearType; }
    void AddRelative(int nId) { m_setRelative.insert(nId); }
    const std::set<int>& GetRelative() const { return m_setRelative; }
    // Filled while task.tab loads.
    void AddTask(int nTaskId) { m_setTask.insert(nTaskId); }
    const std::set<int>& GetTasks() const { return m_setTask; }

private:
    int m_nClearType = -1;
    std::set<int> m_setRelative;
    std::set<int> m_setTask;
};
