#pragma once

#include "tables/TableBaseInfo.h"

// One sign-in reward: kind (1 gold, 2 rune, 3 card, 4 item or equipment), id, count, and for
// a day's reward its badge (2 to 11) and a fifth value. An empty slot is all 0.
struct SSignInReward
{
    int nKind = 0;
    int nId = 0;
    int nCount = 0;
    int nBadge = 0;
    int nValue = 0;
};

// The sign-in rewards of one calendar month (signin.tab, id = month 1 to 12): up to four
// rewards after 5, 10, 15, 20 and 25 signed days (sections 0 to 4) and one per signed day
// (days 0 to 24).
class CSignInRewardData : public CTableBaseInfo
{
public:
    static constexpr int SECTION_COUNT = 5;
    static constexpr int SECTION_SLOTS = 4;
    static constexpr int DAY_COUNT = 25;

    // Null outside the sections, slots or days.
    const SSignInReward* GetAddUpReward(int nSection, int nSlot) const;
    const SSignInReward* GetDayReward(int nDay) const;
    void SetAddUpReward(int nSection, int nSlot, const SSignInReward& reward);
    void SetDayReward(int nDay, const SSignInReward& reward);

private:
    SSignInReward m_addUp[SECTION_COUNT][SECTION_SLOTS];
    SSignInReward m_day[DAY_COUNT];
};
