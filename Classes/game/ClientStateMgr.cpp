/*
 * Owns the four client state objects and switches between them: EnterState leaves the current one,
 * then enters the one GetState finds. The objects are built once and live as long as the manager,
 * so whatever a state stores survives between visits. It also supplies the scheduler's time scale
 * for fights and for the rest of the game, putting 1 in place of an unusable value.
 */
#include "game/ClientStateMgr.h"

#include <cmath>

#include "Support/Log.h"
#include "game/FightState.h"
#include "game/GameLogicMgr.h"
#include "game/LoginState.h"
#include "game/MainUIState.h"
#include "game/PlotFightState.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"

CClientStateMgr::CClientStateMgr()
    : m_pLoginState(new CLoginState())
    , m_pMainUIState(new CMainUIState())
    , m_pFightState(new CFightState())
    , m_pPlotFightState(new CPlotFightState())
{
}

CClientStateMgr::~CClientStateMgr()
{
    // The current state is dropped without its Leave being called.
    m_pCurState = nullptr;
    delete m_pLoginState;
    delete m_pMainUIState;
    delete m_pFightState;
    delete m_pPlotFightState;
}

CStateBase* CClientStateMgr::GetState(EClientState eState) const
{
    switch (eState)
    {
        case EClientState_Login:
            return m_pLoginState;
        case EClientState_Main:
            return m_pMainUIState;
        case EClientState_Fight:
            return m_pFightState;
        case EClientState_PlotFight:
            return m_pPlotFightState;
        default:
            return nullptr;
    }
}

void CClientStateMgr::EnterState(EClientState eState)
{
    CStateBase* pNew = GetState(eState);
    // The null test keeps an unknown value out of this refusal, so entering one twice runs through
    // the switch again.
    if (pNew != nullptr && pNew == m_pCurState)
    {
        if (Log* pLog = GameLog())
            pLog->WriteDebugLog("EnterState cur == new %d", static_cast<int>(eState));
        return;
    }
    if (m_pCurState != nullptr)
        m_pCurState->Leave();
    // The pointer changes before Enter runs and the number after it. During Enter, IsFightState
    // already answers for the new state while GetCurState still gives the old one.
    m_pCurState = pNew;
    if (m_pCurState != nullptr)
        m_pCurState->Enter();
    m_eCurState = eState;
}

int CClientStateMgr::GetCurStateMaxUI() const
{
    return m_pCurState != nullptr ? m_pCurState->GetLimitUINums() : -1;
}

bool CClientStateMgr::IsFightState() const
{
    return m_pCurState != nullptr && m_pCurState == m_pFightState;
}

bool CClientStateMgr::IsPlotFightState() const
{
    return m_pCurState != nullptr && m_pCurState == m_pPlotFightState;
}

bool CClientStateMgr::IsUsableTimeScale(float fScale)
{
    return std::isfinite(fScale) && fScale > 0.0f;
}

float CClientStateMgr::GetTimeScale(bool bFight)
{
    int nId = bFight ? EConfig_EnterFightTimeScale : EConfig_LeaveFightTimeScale;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CConfigMgr* pConfig = pLogic != nullptr ? pLogic->GetConfigMgr() : nullptr;
    // A missing row reads as 0 like a row that holds 0.
    float fScale = pConfig != nullptr ? pConfig->GetFloat(nId) : 0.0f;
    if (IsUsableTimeScale(fScale))
        return fScale;
    // A reference to the flag of the row in use, so a warning for one scale does not silence the
    // other.
    bool& bWarned = bFight ? m_bFightScaleWarned : m_bNormalScaleWarned;
    if (!bWarned)
    {
        bWarned = true;
        if (Log* pLog = GameLog())
            pLog->WriteWarningLog("time scale of configuration float %d is %g (or missing); 1 is used", nId,
                                  static_cast<double>(fScale));
    }
    return 1.0f;
}
