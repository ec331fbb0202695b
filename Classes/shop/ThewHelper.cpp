/*
 * Runs the stamina countdown from three sides: frames, app switches and server replies.
 * OnFrameMove lets the time run and adds a point at the end; the background entry freezes the
 * countdown into a remainder and a wall-clock time, from which the return works out the missed
 * points; a server reply replaces the stamina and starts over. ClearThewParam wipes the shared
 * countdown fields, so values needed afterwards are read before it, and BeginThewRestore starts a
 * countdown again.
 */
#include "shop/ThewHelper.h"

#include <ctime>

#include "Support/Utility.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TableDataMgr.h"

namespace
{

} // namespace

void CThewHelper::EnterBackground()
{
    EnterBackgroundAt(static_cast<int64_t>(std::time(nullptr)));
}

void CThewHelper::EnterBackgroundAt(int64_t nNowSeconds)
{
    if (iSCheckCurThew())
    {
        ClearThewParam();
    }
    else
    {
        // The first entry sets m_bRestoring to 0, so on a second one GetSurplusTime would give 0;
        // the test keeps the real remainder.
        if (m_nBackgroundTime == 0)
        {
            m_nSurplusAtBackground = GetSurplusTime();
            m_bRestoringAtBackground = m_bRestoring;
        }
        m_nBackgroundTime = nNowSeconds;
        m_bRestoring = 0;
    }
    m_bInBackground = 1;
}

void CThewHelper::EnterForeground()
{
    EnterForegroundAt(static_cast<int64_t>(std::time(nullptr)));
}

void CThewHelper::EnterForegroundAt(int64_t nNowSeconds)
{
    if (m_bInBackground == 0)
        return;
    m_bInBackground = 0;
    m_bRestoring = 1;
    if (iSCheckCurThew())
    {
        ClearThewParam();
        PostMsg("Main_ThewEnough");
        return;
    }
    CDynamicData* pData = ThePlayer()->GetDynamicData();
    const PlayerLevelParam* pLevel = FindRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, pData->GetCurLevel());
    if (pLevel == nullptr || m_bRestoringAtBackground == 0)
    {
        ClearThewParam();
        return;
    }
    // Both values are taken before ClearThewParam zeroes the fields they come from.
    const uint64_t uAway = static_cast<uint64_t>(nNowSeconds - m_nBackgroundTime);
    const uint64_t uLeft = static_cast<uint64_t>(static_cast<uint32_t>(m_nSurplusAtBackground));
    ClearThewParam();
    if (uLeft > uAway)
    {
        BeginThewRestore(static_cast<float>(uLeft - uAway));
        return;
    }
    // With 100 s left and 750 s away, 650 s lie past the first point: 650 / 300 + 1 = 3 points,
    // and 300 - 650 % 300 = 250 s to the next. An absence exactly as long as the remainder gives 1
    // point and a full 300 s.
    const uint64_t uOver = uAway - uLeft;
    const int64_t nGained = static_cast<int64_t>(uOver / 300) + 1;
    // Summed in 64 bits, so a long absence is compared with the cap before the cast to int.
    const int64_t nThew = pData->GetCurThew() + nGained;
    if (nThew < pLevel->GetMaxThew())
    {
        pData->SetCurThew(static_cast<int>(nThew));
        BeginThewRestore(static_cast<float>(300 - uOver % 300));
    }
    else
    {
        pData->SetCurThew(pLevel->GetMaxThew());
        PostMsg("Main_ThewEnough");
    }
}

void CThewHelper::ClearThewParam()
{
    ClearBackGroudParam();
    m_nShowSeconds = 0;
    m_fSecondTimer = 0.0f;
    m_fElapsed = 0.0f;
    m_fRestoreTime = 0.0f;
    m_bRestoring = 0;
    m_bRestoringAtBackground = 0;
}

void CThewHelper::ClearBackGroudParam()
{
    m_nBackgroundTime = 0;
    m_nSurplusAtBackground = 0;
}

void CThewHelper::ApplyServerThew(int nThew, int nSeconds)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    pPlayer->GetDynamicData()->SetCurThew(nThew);
    ClearThewParam();
    // Compares with the configured ceiling, not the level's maximum: stamina that reaches the
    // maximum but not the ceiling starts a countdown, which the next OnFrameMove clears.
    if (CheckCurThew())
        PostMsg("Main_ThewEnough");
    else
        BeginThewRestore(static_cast<float>(nSeconds));
}

void CThewHelper::BeginThewRestore(float fSeconds)
{
    // Written as a negation so that a NaN returns here too.
    if (!(fSeconds > 0.0f))
        return;
    m_bRestoring = 1;
    m_fRestoreTime = fSeconds;
    m_fSecondTimer = 0.0f;
    m_nShowSeconds = TruncToInt(fSeconds);
    m_fElapsed = 0.0f;
    PostMsg("Main_ThewAllRefresh", m_nShowSeconds);
}

void CThewHelper::OnFrameMove(float dt)
{
    if (!m_bRestoring)
        return;
    // Stamina can also be filled from outside, for example by a task reward, so the cap is tested
    // before time is added.
    if (iSCheckCurThew())
    {
        ClearThewParam();
        return;
    }
    m_fElapsed += dt;
    if (m_fElapsed >= m_fRestoreTime)
    {
        CDynamicData* pData = CPlayer::m_pInstance->GetDynamicData();
        pData->SetCurThew(pData->GetCurThew() + 1);
        if (iSCheckCurThew())
        {
            PostMsg("Main_ThewEnough");
            ClearThewParam();
        }
        else
        {
            BeginThewRestore(RESTORE_SECONDS);
        }
        return;
    }
    m_fSecondTimer += dt;
    if (m_fSecondTimer >= 1.0f)
    {
        m_fSecondTimer = 0.0f;
        if (m_nShowSeconds > 0)
            PostMsg("Main_ThewAllRefresh", --m_nShowSeconds);
    }
}

bool CThewHelper::iSCheckCurThew() const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    // The answer true keeps the countdown from granting points while the player or the tables are
    // absent.
    if (pPlayer == nullptr || pTables == nullptr)
        return true;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    const PlayerLevelParam* pLevel =
        pTables->GetData<PlayerLevelParam>(TABLE_PLAYER_LEVEL, pData->GetCurLevel());
    return pLevel == nullptr || pData->GetCurThew() >= pLevel->GetMaxThew();
}

int CThewHelper::GetSurplusTime() const
{
    return m_bRestoring ? TruncToInt(m_fRestoreTime - m_fElapsed) : 0;
}

bool CThewHelper::CheckCurThew() const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pPlayer == nullptr)
        return false;
    // Without a configuration the ceiling is 0, so stamina of 0 or more counts as reaching it.
    const int nCeiling = pLogic != nullptr && pLogic->GetConfigMgr() != nullptr
                             ? pLogic->GetConfigMgr()->GetInt(EConfig_ThewCeiling)
                             : 0;
    return pPlayer->GetDynamicData()->GetCurThew() >= nCeiling;
}
