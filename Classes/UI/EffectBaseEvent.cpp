/*
 * Plays an effect on a node and keeps track of the actions it runs there, so that they can be
 * stopped with the event. The event holds one reference on the node and one on each tracked
 * action. UnInit and the destructor both give these back and clear what they released, so running
 * one after the other releases nothing twice.
 */
#include "EffectBaseEvent.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Node.h"

CEffectBaseEvent::CEffectBaseEvent(EEventType eType, engine::Node* pNode, bool bFlag)
    : CBaseEvent(eType), m_bFlag(bFlag), m_pNode(pNode)
{
    if (m_pNode != nullptr)
        m_pNode->retain();
}

CEffectBaseEvent::~CEffectBaseEvent()
{
    bool bAlive = IsEngineAlive();
    for (engine::Action* pAction : m_vecNodeActions)
    {
        // Once the engine is gone the actions can no longer be stopped through the node, but the
        // event's own references are still given back.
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
    // The delayed release keeps the node alive for the rest of the current step, which may be
    // running on that node.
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

void CEffectBaseEvent::UnRegisterStartCallBack(engine::Ref* pReceiver)
{
    if (pReceiver != nullptr)
        m_mapStartCallBack.erase(pReceiver);
}

void CEffectBaseEvent::DoStartCallBack()
{
    RunCallBacks(m_mapStartCallBack);
}

engine::Action* CEffectBaseEvent::RunNodeAction(engine::Action* pAction)
{
    if (pAction == nullptr || m_pNode == nullptr)
        return nullptr;
    // The extra reference keeps the pointer valid after the node has finished with the action, so
    // a later stop does not touch freed memory.
    pAction->retain();
    m_vecNodeActions.push_back(pAction);
    m_pNode->runAction(pAction);
    return pAction;
}

void CEffectBaseEvent::StopNodeAction(engine::Action* pAction)
{
    auto it = std::find(m_vecNodeActions.begin(), m_vecNodeActions.end(), pAction);
    if (it == m_vecNodeActions.end())
        return;
    // The entry leaves the list before the action is stopped, so a nested call for the same action
    // finds nothing and cannot release it again.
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
    // A node tied to another action manager than the current director's counts as dead; without a
    // node, an existing director is enough.
    return m_pNode == nullptr || m_pNode->getActionManager() == pDirector->getActionManager();
}
