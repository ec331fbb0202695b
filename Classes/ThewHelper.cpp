/*
 * Holds the state of the stamina countdown and compares the player's stamina with a configured
 * ceiling. Starting a countdown stores its length and broadcasts it to the listeners.
 */
#include "ThewHelper.h"

#include "ConfigMgr.h"
#include "GameLogicMgr.h"
#include "MsgCenterMgr.h"
#include "Player.h"

namespace
{
// The configuration row of the stamina ceiling that the fight results compare with.
const int CONFIG_THEW_CEILING = 163;
} // namespace

void CThewHelper::EnterBackground()
{
    m_bBackground = true;
}

void CThewHelper::ClearThewParam()
{
    m_fRestoreTime = 0.0f;
    m_bRestoring = false;
}

void CThewHelper::BeginThewRestore(float fSeconds)
{
    // Written as a negation so that NaN is rejected as well as 0 and negative values.
    if (!(fSeconds > 0.0f))
        return;
    m_bRestoring = true;
    m_fRestoreTime = fSeconds;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // The cast drops the fraction, so 90.7 seconds are announced as 90.
    if (pLogic != nullptr && pLogic->GetMsgCenterMgr() != nullptr)
        pLogic->GetMsgCenterMgr()->DispatchMsg("Main_ThewAllRefresh", static_cast<int>(fSeconds));
}

void CThewHelper::OnFrameMove(float dt)
{
    (void)dt;
}

bool CThewHelper::CheckCurThew() const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pPlayer == nullptr)
        return false;
    // Without the configuration the ceiling is 0, which any stamina of 0 or more reaches.
    const int nCeiling = pLogic != nullptr && pLogic->GetConfigMgr() != nullptr
                             ? pLogic->GetConfigMgr()->GetInt(CONFIG_THEW_CEILING)
                             : 0;
    return pPlayer->GetDynamicData()->GetCurThew() >= nCeiling;
}
