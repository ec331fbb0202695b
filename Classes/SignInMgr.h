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

    // Whether the month's sign-in state has arrived.
    void SetLoaded(bool bLoaded) { m_bLoaded = bLoaded; }
    bool IsLoaded() const { return m_bLoaded; }
    // The day of the month last signed (0 none).
    void SetLastSignInDay(int nDay) { m_nLastSignInDay = nDay; }
    int GetLastSignInDay() const { return m_nLastSignInDay; }
    // Today (the game clock's day of the month) is signed.
    bool GetIsSignInToday() const;
    // Fewer days signed than the smaller of 25 and today's day, and today not signed yet.
    bool GetCanSignIn() const;

private:
    std::set<int> m_setSignedDays;
    std::vector<int> m_vSectionDays;
    std::set<int> m_setSectionTaken;
    bool m_bLoaded = false;
    int m_nLastSignInDay = 0;
};
