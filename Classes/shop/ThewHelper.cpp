#include "shop/ThewHelper.h"

#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TableDataMgr.h"

namespace
{

void Post(const char* szKey)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetMsgCenterMgr() != nullptr)
        pLogic->GetMsgCenterMgr()->DispatchMsg(szKey);
}

void Post(const char* szKey, int nValue)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetMsgCenterMgr() != nullptr)
        pLogic->GetMsgCenterMgr()->DispatchMsg(szKey, nValue);
}
} // namespace

void CThewHelper::EnterBackground()
{
    m_bBackground = true;
}

void CThewHelper::ClearThewParam()
{
    m_fRestoreTime = 0.0f;
    m_fElapsed = 0.0f;
    m_fSecondTimer = 0.0f;
    m_nShowSeconds = 0;
    m_bRestoring = false;
}

void CThewHelper::BeginThewRestore(float fSeconds)
{
    if (!(fSeconds > 0.0f))
        return;
    m_bRestoring = true;
    m_fRestoreTime = fSeconds;
    m_fSecondTimer = 0.0f;
    m_nShowSeconds = static_cast<int>(fSeconds);
    m_fElapsed = 0.0f;
    Post("Main_ThewAllRefresh", m_nShowSeconds);
}

void CThewHelper::OnFrameMove(float dt)
{
    if (!m_bRestoring)
        return;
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
            Post("Main_ThewEnough");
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
            Post("Main_ThewAllRefresh", --m_nShowSeconds);
    }
}

bool CThewHelper::iSCheckCurThew() const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pPlayer == nullptr || pTables == nullptr)
        return true;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    const PlayerLevelParam* pLevel =
        pTables->GetData<PlayerLevelParam>(TABLE_PLAYER_LEVEL, pData->GetCurLevel());
    return pLevel == nullptr || pData->GetCurThew() >= pLevel->GetMaxThew();
}

int CThewHelper::GetSurplusTime() const
{
    return m_bRestoring ? static_cast<int>(m_fRestoreTime - m_fElapsed) : 0;
}

bool CThewHelper::CheckCurThew() const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pPlayer == nullptr)
        return false;
    const int nCeiling = pLogic != nullptr && pLogic->GetConfigMgr() != nullptr
                             ? pLogic->GetConfigMgr()->GetInt(EConfig_ThewCeiling)
                             : 0;
    return pPlayer->GetDynamicData()->GetCurThew() >= nCeiling;
}
