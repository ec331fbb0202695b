#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tables/SharedValue.h"
#include "tables/TableBaseInfo.h"

// One reward of a task: kind, id, count.
struct TaskReward
{
    int nKind = 0;
    int nId = 0;
    int nCount = 0;
};

// One task of task.tab.
class CTaskData : public CTableBaseInfo
{
public:
    // "|"-separated day numbers; values above 0 go into the day set.
    void SetDate(const std::string& strText);
    // "kind|id|count&..."; a part whose element count is not a non-zero multiple of three is
    // ignored.
    void SetTaskReward(const std::string& strText);

    const std::set<int>& GetDate() const { return m_setDate.Get(); }
    const std::vector<TaskReward>& GetTaskReward() const { return m_vReward; }

    // 0 normal, 1 and 2 reward tasks.
    void SetType(int n) { m_nType = n; }
    int GetType() const { return m_nType; }
    void SetAmount(int n) { m_nAmount = n; }
    int GetAmount() const { return m_nAmount; }
    void SetName(std::string_view str) { m_strName.assign(str.data(), str.size()); }
    const std::string& GetName() const { return m_strName; }
    void SetTips(std::string_view str) { m_strTips.assign(str.data(), str.size()); }
    const std::string& GetTips() const { return m_strTips; }
    void SetFloorLevel(int n) { m_nFloorLevel = n; }
    int GetFloorLevel() const { return m_nFloorLevel; }
    void SetForegroundTask(int n) { m_nForegroundTask = n; }
    int GetForegroundTask() const { return m_nForegroundTask; }
    // The taskcount.tab counter that measures progress.
    void SetCountId(int n) { m_nCountId = n; }
    int GetCountId() const { return m_nCountId; }
    void SetVal(int n) { m_nVal = n; }
    int GetVal() const { return m_nVal; }
    void SetTarget(int n) { m_nTarget = n; }
    int GetTarget() const { return m_nTarget; }
    void SetFinishDelete(int n) { m_nFinishDelete = n; }
    int GetFinishDelete() const { return m_nFinishDelete; }
    void SetStartTime(int n) { m_nStartTime = n; }
    int GetStartTime() const { return m_nStartTime; }
    void SetOverTime(int n) { m_nOverTime = n; }
    int GetOverTime() const { return m_nOverTime; }
    // The screen type the go-to button opens, and its parameter.
    void SetForwardUI(int n) { m_nForwardUI = n; }
    int GetForwardUI() const { return m_nForwardUI; }
    void SetForwardData(int n) { m_nForwardData = n; }
    int GetForwardData() const { return m_nForwardData; }

private:
    int m_nType = -1;
    CSharedIdSet m_setDate;
    int m_nAmount = 0;
    std::string m_strName;
    std::string m_strTips;
    int m_nFloorLevel = 0;
    int m_nForegroundTask = 0;
    int m_nCountId = 0;
    std::vector<TaskReward> m_vReward;
    int m_nVal = 0;
    int m_nTarget = 0;
    int m_nFinishDelete = -1;
    int m_nStartTime = 0;
    int m_nOverTime = 0;
    int m_nForwardUI = 0;
    int m_nForwardData = 0;
};
