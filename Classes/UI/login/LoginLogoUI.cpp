/*
 * Keeps the logo on screen for a configured time and then hands over to the start screen. InitUI
 * stores the start time, and FrameOnMove compares the clock with it until m_bDone ends the check.
 */
#include "UI/login/LoginLogoUI.h"

#include "UI/framework/UIManager.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"

bool CLoginLogoUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    m_bDone = false;
    m_nStartTime = GetSystemTime();
    return true;
}

int64_t CLoginLogoUI::GetSystemTime()
{
    CTimeMgr* pClock = Logic() != nullptr ? Logic()->GetTimeMgr() : nullptr;
    return pClock != nullptr ? static_cast<int64_t>(pClock->GetSysTickCount()) : 0;
}

void CLoginLogoUI::FrameOnMove(float dt)
{
    (void)dt;
    if (m_bDone)
        return;
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    // Widened to 64 bits before the multiplication; 3 seconds give 3000 ms, and a missing
    // configuration manager gives no wait.
    const int64_t nWaitMs =
        static_cast<int64_t>(pConfig != nullptr ? pConfig->GetInt(EConfig_LogoSeconds) : 0) * 1000;
    if (GetSystemTime() - m_nStartTime < nWaitMs)
        return;
    m_bDone = true;
    CUIManager* pScreens = Screens();
    if (pScreens == nullptr)
        return;
    // Released first: the start screen may take the logo's place in the same frame.
    pScreens->ReleaseUI(EUIType_LoginLogoUI);
    // Uses only the local pointer, as the release may have ended this object.
    pScreens->ShowPanel(EUIType_LoginGameUI);
}
