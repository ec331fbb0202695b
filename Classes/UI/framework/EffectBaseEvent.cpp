/*
 * Binds an event to a display node and keeps hold of the engine actions it runs there. DoEvent
 * only starts the work through PlayEffect; the end comes later, when OnEffectDone leads to
 * DoCallBack. RunNodeAction retains an action and lists it, and every way out of the list gives
 * that reference back. The effect reaches the event and effect managers through the root logic
 * manager, and copes with its absence.
 */
#include "UI/framework/EffectBaseEvent.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"

#include "Support/Log.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "game/GameLogicMgr.h"

CEffectBaseEvent::CEffectBaseEvent(EEventType eType, engine::Node* pNode, bool bFlag)
    : CBaseEvent(eType)
    , m_bFlag(bFlag)
    , m_pNode(pNode)
{
    if (m_pNode != nullptr)
        m_pNode->retain();
}

CEffectBaseEvent::~CEffectBaseEvent()
{
    // Once the engine is gone the actions are only released, not stopped. After UnInit both the
    // list and the node are already cleared, so nothing is released twice.
    bool bAlive = IsEngineAlive();
    for (engine::Action* pAction : m_vecNodeActions)
    {
        if (bAlive && m_pNode != nullptr)
            m_pNode->stopAction(pAction);
        pAction->release();
    }
    m_vecNodeActions.clear();
    if (m_pNode != nullptr)
        m_pNode->release();
    m_pNode = nullptr;
}

void CEffectBaseEvent::UnInit()
{
    StopAllNodeActions();
    // The autorelease keeps the node until the pool is drained, so code still running on it can
    // finish. The null pointer then stops the destructor from releasing it again.
    if (m_pNode != nullptr)
        m_pNode->autorelease();
    m_pNode = nullptr;
}

bool CEffectBaseEvent::DoEvent()
{
    SetRealSpeed();
    PlayEffect();
    return true;
}

void CEffectBaseEvent::DoCallBack()
{
    // Counted before the callbacks run, so a receiver that reads GetEndCount during the first end
    // already sees 1.
    ++m_nEndCount;
    CBaseEvent::DoCallBack();
}

void CEffectBaseEvent::UnRegisterStartCallBack(engine::Ref* pReceiver)
{
    if (pReceiver != nullptr)
        m_mapStartCallBack.erase(pReceiver);
}

void CEffectBaseEvent::AddStartCallBack(engine::Ref* pReceiver, EventCallBack callBack)
{
    if (pReceiver == nullptr || !callBack || m_mapStartCallBack.count(pReceiver) != 0)
        return;
    m_mapStartCallBack.emplace(pReceiver, SCallBackEntry{m_nNextSerial++, std::move(callBack)});
}

void CEffectBaseEvent::DoStartCallBack()
{
    RunCallBacks(m_mapStartCallBack);
}

engine::Action* CEffectBaseEvent::RunNodeAction(engine::Action* pAction)
{
    if (pAction == nullptr || m_pNode == nullptr)
        return nullptr;
    // Held and listed before it runs, so StopNodeAction can already find it during runAction.
    pAction->retain();
    m_vecNodeActions.push_back(pAction);
    m_pNode->runAction(pAction);
    return pAction;
}

void CEffectBaseEvent::StopNodeAction(engine::Action* pAction)
{
    // An action not in the list is ignored, so stopping the same one twice does not release it
    // twice.
    auto it = std::find(m_vecNodeActions.begin(), m_vecNodeActions.end(), pAction);
    if (it == m_vecNodeActions.end())
        return;
    m_vecNodeActions.erase(it);
    if (m_pNode != nullptr && IsEngineAlive())
    {
        m_pNode->stopAction(pAction);
        // The action may be the one whose step called us.
        pAction->autorelease();
    }
    else
    {
        pAction->release();
    }
}

void CEffectBaseEvent::StopAllNodeActions()
{
    // Works on a copy because StopNodeAction erases from the member list, which would invalidate
    // the loop's iterators.
    std::vector<engine::Action*> vecActions = m_vecNodeActions;
    for (engine::Action* pAction : vecActions)
        StopNodeAction(pAction);
}

bool CEffectBaseEvent::HoldsNodeAction(const engine::Action* pAction) const
{
    return std::find(m_vecNodeActions.begin(), m_vecNodeActions.end(), pAction) != m_vecNodeActions.end();
}

bool CEffectBaseEvent::IsEngineAlive() const
{
    engine::Director* pDirector = engine::Director::peekInstance();
    if (pDirector == nullptr)
        return false;
    // A director alone is not enough: the node must also use that director's action manager.
    // Without a node the director's existence decides.
    return m_pNode == nullptr || m_pNode->getActionManager() == pDirector->getActionManager();
}

CEventMgr* CEffectBaseEvent::GetEventMgr()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
}

CEffectMgr* CEffectBaseEvent::GetEffectMgr()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetEffectMgr() : nullptr;
}

CBaseEvent* CEffectBaseEvent::FindEvent(int nId)
{
    CEventMgr* pEventMgr = GetEventMgr();
    return pEventMgr != nullptr && nId != 0 ? pEventMgr->FindEvent(nId) : nullptr;
}

int CEffectBaseEvent::PlayThroughEffectMgr(CEffectBaseEvent* pEffect)
{
    if (pEffect == nullptr)
        return 0;
    CEffectMgr* pEffectMgr = GetEffectMgr();
    if (pEffectMgr == nullptr)
    {
        // The caller has handed over its reference, so the effect is released here when no manager
        // can take it. The pointer must not be used after this call.
        pEffect->release();
        return 0;
    }
    return pEffectMgr->PlayEffect(pEffect);
}

void CEffectBaseEvent::StopOwnedEffect(int nId)
{
    // An unknown id and an event that is not an effect both give null here and are ignored.
    CEffectBaseEvent* pEffect = dynamic_cast<CEffectBaseEvent*>(FindEvent(nId));
    if (pEffect == nullptr)
        return;
    // Removed first, so that the end callbacks run by StopPlay do not call back into this effect
    // while it is stopping the part.
    pEffect->UnRegisterCallBack(this);
    pEffect->StopPlay();
}

void CEffectBaseEvent::LogCannotStart(const char* szFormat, ...) const
{
    Log* pLog = Log::Current();
    if (pLog == nullptr)
        return;
    // Longer text is cut to 511 characters, as vsnprintf keeps the last byte for the terminator.
    char szText[512];
    va_list args;
    va_start(args, szFormat);
    std::vsnprintf(szText, sizeof(szText), szFormat, args);
    va_end(args);
    pLog->WriteDebugLog(std::string("effect ") + std::to_string(m_nEventID) + " of type " +
                        std::to_string(static_cast<int>(m_eEventType)) + ": " + szText + "; it ends now");
}
