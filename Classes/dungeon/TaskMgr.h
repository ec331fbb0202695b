#pragma once

#include <map>
#include <set>

// The task lists that share the task screen.
enum emTaskType
{
    emTaskType_Normal = 0,
    emTaskType_Reward = 1,
    emTaskType_Recharge = 2,
};

// One task's completion record: its state (1 or more once done or claimed) and progress.
struct TaskCompleteData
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

    // Counts an event of a count type: the first task of the type whose "target" matches the
    // value gets its own progress, the counter grows, and the related types count alike, each
    // type once per event. Types below 1 or missing from the table are ignored.
    void AddTaskCountData(int nType, int nCount, int nValue);
    int GetTaskCountData(int nType) const;
    // Sets a counter (types above 0); the third value is not read.
    void SetTaskCountData(int nType, int nValue, int nUnused);

    // Records of tasks above 0.
    void SetTaskCompleteData(int nTask, int nState, int nProgress);
    const TaskCompleteData* GetTaskCompleteData(int nTask) const;
    bool GetTaskIsCompleted(int nTask) const;
    // Adds to the task's own progress, creating the record when missing.
    void AddTaskCompleteNum(int nTask, int nCount);

    void SetTaskType(int nType) { m_nTaskType = nType; }
    int GetTaskType() const { return m_nTaskType; }
    // Whether the task data has arrived.
    void SetLoaded(bool bLoaded) { m_bLoaded = bLoaded; }
    bool IsLoaded() const { return m_bLoaded; }

    // Whether the task is listed now: weekday, hours, level, foreground task and state.
    int GetTaskCanShow(int nTask) const;
    // Whether the task's goal is reached.
    bool GetTaskIsComplete(int nTask) const;
    // 0 when the task's reward may be claimed now; the stamina rewards explain a refusal
    // at full stamina.
    int GetTaskRewardStatus(int nTask) const;
    // Recomputes the two highlights from the task table, then shows them on the home panel
    // (when it exists) and recomputes the main-page red dot.
    void RefreshIsHaveCompleteTask();
    bool IsHaveCompleteTask() const { return m_bHaveCompleteTask; }
    bool IsHaveCompleteReward() const { return m_bHaveCompleteReward; }

    // Forgets all task progress.
    void Reset();
    // The day change of the counters by their "cleartype"; normal tasks' records return to 0.
    void ResetTaskCountData();
    // The day change: counters cleared, then the hour and the daily type counted.
    void ResetDayData();

private:
    void CountType(int nType, int nCount, int nValue, std::set<int>& setCounted);

    int m_nTaskType = 0;
    bool m_bLoaded = false;
    bool m_bHaveCompleteTask = false;
    bool m_bHaveCompleteReward = false;
    std::map<int, int> m_mapTaskCount;
    std::map<int, TaskCompleteData> m_mapTaskComplete;
};
