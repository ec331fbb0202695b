#include "dungeon/SignInMgr.h"

#include <algorithm>
#include <string>

#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/PromptHelper.h"
#include "UI/shop/RechargePrompt.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/ConfigMgr.h"

namespace
{
// The days of a month that can be signed.
const int SIGN_IN_DAYS = 25;
const int PROMPT_NO_PATCH_DAY = 42;
const int TEXT_RUNE_SHORT = 94;

// The game clock's day of the month; 0 without the clock.
int Today()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr && pLogic->GetTimeMgr() != nullptr ? pLogic->GetTimeMgr()->GetDay() : 0;
}

void PromptTip(int nPrompt)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetPromptHelper() != nullptr)
        pLogic->GetPromptHelper()->PromptInfo(static_cast<EPrompt>(nPrompt));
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
    m_nLastSignInDay = 0;
    m_bLoaded = false;
}

void CSignInMgr::ResetMonthData()
{
    m_bLoaded = false;
    m_setSignedDays.clear();
    m_setSectionTaken.clear();
}

void CSignInMgr::SetSignInDays(int nDays)
{
    if (nDays < 1 || nDays > SIGN_IN_DAYS)
        return;
    m_setSignedDays.clear();
    for (int nDay = 1; nDay <= nDays; ++nDay)
        m_setSignedDays.insert(nDay);
}

void CSignInMgr::SetAddUpRewardStatus(int nSection, bool bTaken)
{
    if (nSection < 0 || nSection >= static_cast<int>(m_vSectionDays.size()))
        return;
    if (bTaken)
        m_setSectionTaken.insert(m_vSectionDays[nSection]);
    else
        m_setSectionTaken.erase(m_vSectionDays[nSection]);
}

bool CSignInMgr::GetIsSignInToday() const
{
    return m_nLastSignInDay == Today();
}

bool CSignInMgr::GetCanSignIn() const
{
    return GetSignedDayCount() < std::min(Today(), SIGN_IN_DAYS) && !GetIsSignInToday();
}

int CSignInMgr::GetPatchDay() const
{
    const int nNext = GetSignedDayCount() + 1;
    const int nUsable = std::min(Today(), SIGN_IN_DAYS);
    if (GetIsSignInToday())
        return nNext <= nUsable ? nNext : 0;
    return nNext < nUsable ? nNext : 0;
}

int CSignInMgr::Patch()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
    {
        PromptTip(PROMPT_NO_PATCH_DAY);
        return RESULT_NO_PLAYER;
    }
    if (GetPatchDay() == 0)
    {
        PromptTip(PROMPT_NO_PATCH_DAY);
        return RESULT_NO_DAY;
    }
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    const int nPrice = pLogic != nullptr && pLogic->GetConfigMgr() != nullptr
                           ? pLogic->GetConfigMgr()->GetInt(EConfig_SignInPatchPrice)
                           : 0;
    if (nPrice >= 1 && pPlayer->GetDynamicData()->GetRune() < nPrice)
    {
        if (pLogic != nullptr && pLogic->GetMsgYesNoHelper() != nullptr)
        {
            CRechargePrompt* pRecharge = CRechargePrompt::Create(std::string());
            pRecharge->PromptParam(TEXT_RUNE_SHORT);
            pLogic->GetMsgYesNoHelper()->PromptInfo(pRecharge);
        }
        return RESULT_RUNE_SHORT;
    }
    return RESULT_OK;
}
