#pragma once

#include <set>
#include <vector>

// The monthly sign-in: the days signed this month and the section rewards taken.
class CSignInMgr
{
public:
    CSignInMgr();

    // Section days 5, 10, 15, 20 and 25, nothing signed.
    void Reset();
    // A new month: no day signed, no section reward taken.
    void ResetMonthData();
    // A new day: only the sign-in screens redraw their counts.
    void ResetDayData() {}

    void SetSignedDay(int nDay) { m_setSignedDays.insert(nDay); }
    int GetSignedDayCount() const { return static_cast<int>(m_setSignedDays.size()); }
    void SetSectionRewardTaken(int nDay) { m_setSectionTaken.insert(nDay); }
    int GetSectionRewardTakenCount() const { return static_cast<int>(m_setSectionTaken.size()); }
    const std::vector<int>& GetSectionDays() const { return m_vSectionDays; }

private:
    std::set<int> m_setSignedDays;
    std::vector<int> m_vSectionDays;
    std::set<int> m_setSectionTaken;
};
