#pragma once

#include <map>

#include "core/BaseMgr.h"

// Activity entries, best results and the last activity ranking.
class CActivityHelper : public CBaseMgr
{
public:
    CActivityHelper() = default;

    // Forgets the activity entries and results, which the activity replies fill.
    void ClearActivityInfo() { m_mapGoActivityNum.clear(); }

    // Entries of the activity so far (0 when it has none); setting creates its record.
    int GetGoActivityNum(int nActivity) const
    {
        auto it = m_mapGoActivityNum.find(nActivity);
        return it != m_mapGoActivityNum.end() ? it->second : 0;
    }
    void SetGoActivityNum(int nActivity, int nNum) { m_mapGoActivityNum[nActivity] = nNum; }
    // The entries of a known activity back to 0; nothing for an activity without a record.
    void ResetGoActivityNum(int nActivity)
    {
        auto it = m_mapGoActivityNum.find(nActivity);
        if (it != m_mapGoActivityNum.end())
            it->second = 0;
    }

private:
    std::map<int, int> m_mapGoActivityNum;
};
