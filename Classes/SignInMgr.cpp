#include "SignInMgr.h"

CSignInMgr::CSignInMgr()
{
    Reset();
}

void CSignInMgr::Reset()
{
    m_setSignedDays.clear();
    m_setSectionTaken.clear();
    m_vSectionDays = {5, 10, 15, 20, 25};
}

void CSignInMgr::ResetMonthData()
{
    m_setSignedDays.clear();
    m_setSectionTaken.clear();
}
