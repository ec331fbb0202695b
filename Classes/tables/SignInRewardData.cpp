/*
 * Range-checks access to two reward arrays held inside the record: reads outside give null, writes
 * outside are dropped. Returned pointers last as long as the record, and a later set shows through
 * them.
 */
#include "tables/SignInRewardData.h"

const SSignInReward* CSignInRewardData::GetAddUpReward(int nSection, int nSlot) const
{
    // The last place is section 4, slot 3.
    if (nSection < 0 || nSection >= SECTION_COUNT || nSlot < 0 || nSlot >= SECTION_SLOTS)
        return nullptr;
    return &m_addUp[nSection][nSlot];
}

const SSignInReward* CSignInRewardData::GetDayReward(int nDay) const
{
    if (nDay < 0 || nDay >= DAY_COUNT)
        return nullptr;
    return &m_day[nDay];
}

void CSignInRewardData::SetAddUpReward(int nSection, int nSlot, const SSignInReward& reward)
{
    if (nSection < 0 || nSection >= SECTION_COUNT || nSlot < 0 || nSlot >= SECTION_SLOTS)
        return;
    m_addUp[nSection][nSlot] = reward;
}

void CSignInRewardData::SetDayReward(int nDay, const SSignInReward& reward)
{
    if (nDay < 0 || nDay >= DAY_COUNT)
        return;
    m_day[nDay] = reward;
}
