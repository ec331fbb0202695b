#pragma once

#include <map>

// One task's completion record: its state (1 or more once done or claimed) and progress.
struct STaskCompleteData
{
    int nState = 0;
    int nProgress = 0;
};

// The task state: which task list the task screen shows, the counters of the task count
// types, a completion record per task and the two highlights of the home panel (a normal
// task and a reward that can be claimed).
class CTaskMgr
{
public:
    // What GetTaskCanShow answers.
    enum ETaskShow
    {
        TASK_SHOW = 0,
        TASK_HIDDEN = 1,
        TASK_TAKEN = 3,
        TASK_WAIT_FOREGROUND = 4,
    };

    CTaskMgr() = default;

    // Adds the count to the counter of a count type; types below 1 are ignored.
    void AddTaskCountData(int nType, int nCount, int nValue);
    int GetTaskCount(int nType) const;
    // Sets a counter (types above 0); the third value is not read.
    void SetTaskCountData(int nType, int nValue, int nUnused);

    // Records of tasks above 0.
    void SetTaskCompleteData(int nTask, int nState, int nProgress);
    const STaskCompleteData* GetTaskCompleteData(int nTask) const;

    void SetTaskType(int nType) { m_nTaskType = nType; }
    int GetTaskType() const { return m_nTaskType; }
    // Whether the task data has arrived.
    void SetLoaded(bool bLoaded) { m_bLoaded = bLoaded; }
    bool IsLoaded() const { return m_bLoaded; }

    // Whether the task is listed now: weekday, hours, level, foreground task and state.
    int GetTaskCanShow(int nTask) const;
    // Whether the task's goal is reached.
    bool GetTaskIsComplete(int nTask) const;
    // Recomputes the two highlights from the task table, then shows them on the home panel
    // (when it exists) and recomputes the main-page red dot.
    void RefreshIsHaveCompleteTask();
    bool IsHaveCompleteTask() const { return m_bHaveCompleteTask; }
    bool IsHaveCompleteReward() const { return m_bHaveCompleteReward; }

    // Forgets all task progress.
    void Reset();
    // The daily task counters come with the task replies of the new day.
    void ResetDayData() {}

private:
    int m_nTaskType = 0;
    bool m_bLoaded = false;
    bool m_bHaveCompleteTask = false;
    bool m_bHaveCompleteReward = false;
    std::map<int, int> m_mapTaskCount;
    std::map<int, STaskCompleteData> m_mapTaskComplete;
};
