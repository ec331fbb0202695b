#pragma once

#include <map>

// The task state: which task list the task screen shows and the counters of the task count
// types.
class CTaskMgr
{
public:
    CTaskMgr() = default;

    // Adds the count to the counter of a count type; types below 1 are ignored.
    void AddTaskCountData(int nType, int nCount, int nValue);
    int GetTaskCount(int nType) const;

    void SetTaskType(int nType) { m_nTaskType = nType; }
    int GetTaskType() const { return m_nTaskType; }

    // Forgets all task progress.
    void Reset() { m_mapTaskCount.clear(); }
    // The daily task counters come with the task replies of the new day.
    void ResetDayData() {}

private:
    int m_nTaskType = 0;
    std::map<int, int> m_mapTaskCount;
};
