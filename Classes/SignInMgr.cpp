/*
 * Tracks the signed days and taken section rewards of a month and decides whether today can still
 * be signed, using the time manager's day.
 */
#include "SignInMgr.h"

#include <algorithm>

#include "GameLogicMgr.h"
#include "TimeMgr.h"

namespace
{
const int MAX_SIGN_IN_DAYS = 25;

int Today()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr && pLogic->GetTimeMgr() != nullptr ? pLogic->GetTimeMgr()->GetDay() : 0;
}
} // namespace

CSignInMgr::CSignInMgr()
{
    Reset();
}

void CSignInMgr::Reset()
{
    m_setSignedDays.clear();
    m_setSectionTaken.clear();
    m_vSectionDays = {5, 10, 15, 20, 25};
    m_bLoaded = false;
    m_nLastSignInDay = 0;
}

void CSignInMgr::ResetMonthData()
{
    m_bLoaded = false;
    m_setSignedDays.clear();
    m_setSectionTaken.clear();
}

bool CSignInMgr::GetIsSignInToday() const
{
    return m_nLastSignInDay == Today();
}

bool CSignInMgr::GetCanSignIn() const
{
    // On day 10, 9 signed days pass and 10 do not; from day 25 the limit stays 25. Without a time
    // manager the day is 0, so the answer is no.
    return GetSignedDayCount() < std::min(Today(), MAX_SIGN_IN_DAYS) && !GetIsSignInToday();
}
