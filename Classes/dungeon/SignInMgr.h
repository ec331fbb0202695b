#pragma once

// The monthly sign-in: how many of the calendar's 25 days are signed, the day of the month
// of the last sign-in and the five cumulative ("section") rewards taken. A day of the month
// D allows min(D, 25) days; the days before today's can be made up for rune.
class CSignInMgr
{
public:
    static constexpr int SIGN_IN_DAYS = 25;
    static constexpr int SECTION_COUNT = 5;

    // Answers of the checks before a request.
    static constexpr int RESULT_NO_PLAYER = 0;
    static constexpr int RESULT_INVALID = 0;
    static constexpr int RESULT_TAKEN = 1;
    static constexpr int RESULT_NOT_REACHED = 2;
    static constexpr int RESULT_SIGNED_TODAY = 3;
    static constexpr int RESULT_NO_DAY = 4;
    static constexpr int RESULT_RUNE_SHORT = 5;
    static constexpr int RESULT_OK = 6;

    CSignInMgr();
    virtual ~CSignInMgr() = default;

    // Section days 5, 10, 15, 20 and 25; nothing loaded, signed or taken.
    void Reset();
    // A new day: the sign-in screen's counts and the home panel's red dot.
    void ResetDayData();
    // A new month: nothing signed or taken and the state to be asked for again; the last day
    // signed stays until the server's state arrives.
    void ResetMonthData();

    // 1 to 25; any other count is refused (false) and leaves the count.
    bool SetSignInDays(int nDays);
    int GetSignInDays() const { return m_nSignInDays; }
    // Day 1 to 25 within the days signed.
    bool GetDayIsSignIn(int nDay) const;
    // The day of the month of the last sign-in; 0 for none.
    void SetLastSignInDay(int nDay) { m_nLastSignInDay = nDay; }
    int GetLastSignInDay() const { return m_nLastSignInDay; }
    // Section 0 to 4 (false otherwise).
    bool SetAddUpRewardStatus(int nSection, bool bTaken);
    bool GetAddUpRewardStatus(int nSection) const;
    void ResetAddUpRewardStatus();
    // The section's day count, -1 outside 0 to 4.
    int GetAddUpSignInSection(int nSection) const;
    // Whether the month's sign-in state has arrived.
    void SetLoaded(bool bLoaded) { m_bLoaded = bLoaded; }
    bool IsLoaded() const { return m_bLoaded; }

    bool GetIsSignInToday() const;
    // The calendar day a sign-in would fill, 0 when none.
    int GetUnSignInDay() const;
    // The calendar day a make-up would fill, or 0 when none can be made up. Today's day is
    // left to the normal sign-in.
    int GetPatchDay() const;
    // Fewer days signed than the smaller of 25 and today's day, and today not signed yet.
    bool GetCanSignIn() const;
    // The days that can still be made up.
    int GetCanSigInRemainDays() const;

    // Whether a sign-in may be sent (RESULT_OK); already signed today or no day free: tip 43.
    int SignIn() const;
    // Whether a make-up may be sent (RESULT_OK). No day to make up or no player record:
    // tip 42. Rune below the price (configuration integer 60; below 1 is free): a recharge
    // prompt with text 94 takes the message box.
    int Patch() const;
    // Whether a section's reward may be claimed (RESULT_OK): RESULT_INVALID for a section
    // outside 0 to 4, RESULT_TAKEN, or RESULT_NOT_REACHED with fewer days signed.
    int SignInReward(int nSection) const;

private:
    bool m_bLoaded = false;
    int m_nLastSignInDay = 0;
    int m_nSectionDays[SECTION_COUNT] = {5, 10, 15, 20, 25};
    int m_nSignInDays = 0;
    bool m_bSectionTaken[SECTION_COUNT] = {};
};
