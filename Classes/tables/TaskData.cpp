/*
 * Parses the two list cells of a task, its days and its rewards; both methods add to what the task
 * already holds.
 */
#include "tables/TaskData.h"

#include "Support/Utility.h"

void CTaskData::SetDate(const std::string& strText)
{
    std::vector<std::string> vPieces;
    SplitString(strText, vPieces, '|');
    // Works on a copy and stores the whole set back, so earlier days stay: "1|0|3" adds 1 and 3.
    std::set<int> setDays = m_setDate.Get();
    for (const std::string& strPiece : vPieces)
    {
        int nDay = StringToInt(strPiece);
        if (nDay > 0)
            setDays.insert(nDay);
    }
    m_setDate.Set(setDays);
}

void CTaskData::SetTaskReward(const std::string& strText)
{
    std::vector<std::string> vParts;
    SplitString(strText, vParts, '&');
    std::vector<std::string> vPieces;
    for (const std::string& strPart : vParts)
    {
        SplitString(strPart, vPieces, '|');
        // Guarantees the three pieces indexed below; of a longer part only the first three are
        // stored.
        if (vPieces.empty() || vPieces.size() % 3 != 0)
            continue;
        TaskReward reward;
        reward.nKind = StringToInt(vPieces[0]);
        reward.nId = StringToInt(vPieces[1]);
        reward.nCount = StringToInt(vPieces[2]);
        m_vReward.push_back(reward);
    }
}
