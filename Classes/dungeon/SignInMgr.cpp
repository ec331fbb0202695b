/*
 * Keeps the month's sign-in state and answers what may be done with it. Signed days are a plain
 * count that fills the calendar from day 1 without gaps, so the next free day is always the count
 * plus one, held against the game clock's day capped at 25. SignIn, Patch and SignInReward only
 * check, and show a tip or prompt for some refusals; the stored state moves when the server's
 * replies call the setters.
 */
#include "dungeon/SignInMgr.h"

#include <algorithm>
#include <string>

#include "UI/dungeon/SignInUI.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryUI.h"
#include "UI/shop/RechargePrompt.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"

namespace
{
const int TEXT_RUNE_SHORT = 94;

// The game clock's day of the month; 0 without the clock.
int Today()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr && pLogic->GetTimeMgr() != nullptr ? pLogic->GetTimeMgr()->GetDay() : 0;
}

// The days of this month the calendar allows so far.
int UsableDays()
{
    return std::min(Today(), CSignInMgr::SIGN_IN_DAYS);
}

void PromptTip(EPrompt ePrompt)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetPromptHelper() != nullptr)
        pLogic->GetPromptHelper()->PromptInfo(ePrompt);
}

void RefreshScreen()
{
    if (CSignInUI* pScreen = CUIManager::FindScreen<CSignInUI>(EUIType_SignInUI))
        pScreen->RefreshUIData();
}
} // namespace

CSignInMgr::CSignInMgr()
{
    Reset();
}

void CSignInMgr::Reset()
{
    const int nDays[SECTION_COUNT] = {5, 10, 15, 20, 25};
    std::copy(std::begin(nDays), std::end(nDays), std::begin(m_nSectionDays));
    m_bLoaded = false;
    m_nLastSignInDay = 0;
    m_nSignInDays = 0;
    ResetAddUpRewardStatus();
}

void CSignInMgr::ResetDayData()
{
    // No field changes here: the answers depend on the clock's day, which is read afresh on each
    // call, so redrawing is enough.
    RefreshScreen();
    if (CMainSecondaryUI* pHome = CUIManager::FindScreen<CMainSecondaryUI>(EUIType_MainSecondaryUI))
        pHome->SetSignInRedPointShow(GetCanSignIn());
}

void CSignInMgr::ResetMonthData()
{
    m_bLoaded = false;
    // Set directly, because SetSignInDays refuses 0. The screen is refreshed last so that it reads
    // the cleared state.
    m_nSignInDays = 0;
    ResetAddUpRewardStatus();
    RefreshScreen();
}

bool CSignInMgr::SetSignInDays(int nDays)
{
    if (nDays < 1 || nDays > SIGN_IN_DAYS)
        return false;
    m_nSignInDays = nDays;
    return true;
}

bool CSignInMgr::GetDayIsSignIn(int nDay) const
{
    // With a count of 7, days 1 to 7 are signed, whatever dates they were signed on.
    return nDay >= 1 && nDay <= SIGN_IN_DAYS && m_nSignInDays >= nDay;
}

bool CSignInMgr::SetAddUpRewardStatus(int nSection, bool bTaken)
{
    if (nSection < 0 || nSection >= SECTION_COUNT)
        return false;
    m_bSectionTaken[nSection] = bTaken;
    return true;
}

bool CSignInMgr::GetAddUpRewardStatus(int nSection) const
{
    return nSection >= 0 && nSection < SECTION_COUNT && m_bSectionTaken[nSection];
}

void CSignInMgr::ResetAddUpRewardStatus()
{
    std::fill(std::begin(m_bSectionTaken), std::end(m_bSectionTaken), false);
}

int CSignInMgr::GetAddUpSignInSection(int nSection) const
{
    return nSection >= 0 && nSection < SECTION_COUNT ? m_nSectionDays[nSection] : -1;
}

bool CSignInMgr::GetIsSignInToday() const
{
    // Without a clock Today gives 0, which equals a last day of 0, so the answer is then true.
    return m_nLastSignInDay == Today();
}

int CSignInMgr::GetUnSignInDay() const
{
    // On the 10th with 6 days signed this gives 7, not 10; with 10 signed it gives 0.
    return m_nSignInDays + 1 <= UsableDays() ? m_nSignInDays + 1 : 0;
}

int CSignInMgr::GetPatchDay() const
{
    const int nNext = m_nSignInDays + 1;
    const int nUsable = UsableDays();
    if (GetIsSignInToday())
        return nNext <= nUsable ? nNext : 0;
    // The strict comparison keeps one day free for today. On the 10th with 8 signed, day 9 can be
    // made up; with 9 signed the answer is 0 and day 10 waits for the sign-in.
    return nNext < nUsable ? nNext : 0;
}

bool CSignInMgr::GetCanSignIn() const
{
    return m_nSignInDays < UsableDays() && !GetIsSignInToday();
}

int CSignInMgr::GetCanSigInRemainDays() const
{
    // On the 10th with 6 signed, 3 days remain, or 4 once today is signed. The floor covers a full
    // count with today unsigned, which would give -1.
    return std::max(0, UsableDays() - m_nSignInDays - (GetIsSignInToday() ? 0 : 1));
}

int CSignInMgr::SignIn() const
{
    if (GetIsSignInToday())
    {
        PromptTip(EPrompt_SignIn);
        return RESULT_SIGNED_TODAY;
    }
    if (GetUnSignInDay() == 0)
    {
        PromptTip(EPrompt_SignIn);
        return RESULT_NO_DAY;
    }
    return RESULT_OK;
}

int CSignInMgr::Patch() const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
    {
        PromptTip(EPrompt_SignInPatch);
        return RESULT_NO_PLAYER;
    }
    if (GetPatchDay() == 0)
    {
        PromptTip(EPrompt_SignInPatch);
        return RESULT_NO_DAY;
    }
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    const int nPrice = pLogic != nullptr && pLogic->GetConfigMgr() != nullptr
                           ? pLogic->GetConfigMgr()->GetInt(EConfig_SignInPatchPrice)
                           : 0;
    // A missing configuration gives price 0 and skips this test. Rune equal to the price is
    // enough.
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

int CSignInMgr::SignInReward(int nSection) const
{
    const int nDays = GetAddUpSignInSection(nSection);
    // Catches the -1 that GetAddUpSignInSection returns for a section out of range.
    if (nDays <= 0)
        return RESULT_INVALID;
    if (GetAddUpRewardStatus(nSection))
        return RESULT_TAKEN;
    // Section 2 needs 15 days, so 14 signed is refused and 15 passes.
    if (m_nSignInDays < nDays)
        return RESULT_NOT_REACHED;
    return RESULT_OK;
}
