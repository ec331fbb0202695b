#pragma once

#include <set>
#include <vector>

// The monthly sign-in: the days signed this month and the section rewards taken.
class CSignInMgr
{
public:
    // Answers of the checks before a request.
    static const int RESULT_NO_PLAYER = 0;
    static const int RESULT_NO_DAY = 4;
    static const int RESULT_RUNE_SHORT = 5;
    static const int RESULT_OK = 6;

    CSignInMgr();

    // Section days 5, 10, 15, 20 and 25, nothing signed.
    void Reset();
    // A new month: no day signed, no section reward taken.
    void ResetMonthData();
    // A new day: only the sign-in screens redraw their counts.
    void ResetDayData() {}

    void SetSignedDay(int nDay) { m_setSignedDays.insert(nDay); }
    // The days signed this month, as the login reports them (1 to 25; others are ignored):
    // the first that many days count as signed.
    void SetSignInDays(int nDays);
    // A section's (0 to 4) cumulative reward taken or not; others are ignored.
    void SetAddUpRewardStatus(int nSection, bool bTaken);
    int GetSignedDayCount() const { return static_cast<int>(m_setSignedDays.size()); }
    void SetSectionRewardTaken(int nDay) { m_setSectionTaken.insert(nDay); }
    int GetSectionRewardTakenCount() const { return static_cast<int>(m_setSectionTaken.size()); }
    const std::vector<int>& GetSectionDays() const { return m_vSectionDays; }
    // The day of the month of the last sign-in; 0 for none.
    void SetLastSignInDay(int nDay) { m_nLastSignInDay = nDay; }
    int GetLastSignInDay() const { return m_nLastSignInDay; }
    bool GetIsSignInToday() const;
    // Fewer days signed than the smaller of 25 and today's day, and today not signed yet.
    bool GetCanSignIn() const;
    // Whether the month's sign-in state has arrived.
    void SetLoaded(bool bLoaded) { m_bLoaded = bLoaded; }
    bool IsLoaded() const { return m_bLoaded; }
    // The calendar day a make-up would fill, or 0 when none can be made up. Today's day is
    // left to the normal sign-in.
    int GetPatchDay() const;
    // Whether a make-up may be sent (RESULT_OK). No day to make up or no player record:
    // tip 42. Rune below the price (configuration integer 60; below 1 is free): a recharge
    // prompt with text 94 takes the message box.
    int Patch();

private:
    std::set<int> m_setSignedDays;
    std::vector<int> m_vSectionDays;
    std::set<int> m_setSectionTaken;
    int m_nLastSignInDay = 0;
    bool m_bLoaded = false;
};
