/*
 * Bobs a node up and down as an endless chain of move events. Run registers the first rise, and
 * the end callback of one move registers the opposite one, until Stop breaks the chain. The id of
 * the current move is kept so that Stop can find it.
 */
#include "battle/LeisureActionSimu.h"

#include "engine/Node.h"

#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

namespace
{
CEventMgr* Events()
{
    return Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
}
} // namespace

CLeisureActionSimu::~CLeisureActionSimu()
{
    Stop();
}

void CLeisureActionSimu::Run(engine::Node* pNode, float fDelay)
{
    if (pNode == nullptr)
        return;
    // Read before Stop, which puts a held node back on m_ptRest; the other order would make a
    // restart jump.
    m_ptRest = pNode->getPosition();
    Stop();
    // Held while it bobs: the scene may be torn down before the manager stops it.
    pNode->retain();
    m_pNode = pNode;
    m_ptUpper = engine::Vec2(m_ptRest.x, m_ptRest.y + SWING);
    m_ptLower = engine::Vec2(m_ptRest.x, m_ptRest.y - SWING);
    // The first rise covers 3 points in 0.66 seconds and later moves 6 points in 1.32, so the
    // average speed stays the same.
    MoveTo(m_ptUpper, FIRST_MOVE_TIME, fDelay, &CLeisureActionSimu::ToTheTop);
}

void CLeisureActionSimu::MoveTo(const engine::Vec2& ptEnd, float fTime, float fDelay,
                                void (CLeisureActionSimu::*pNext)(int))
{
    CEventMgr* pEvents = Events();
    if (m_pNode == nullptr || pEvents == nullptr)
        return;
    CMoveEffect* pMove =
        new CMoveEffect(m_pNode, ptEnd, fTime, this, &CLeisureActionSimu::OnMoveEnd, fDelay, false);
    pMove->RegisterCallBack(this, pNext);
    m_nEventId = pEvents->RegisterEvent(pMove);
}

void CLeisureActionSimu::ToTheTop(int nId)
{
    (void)nId;
    MoveTo(m_ptLower, MOVE_TIME, 0.0f, &CLeisureActionSimu::ToTheBottom);
}

void CLeisureActionSimu::ToTheBottom(int nId)
{
    (void)nId;
    MoveTo(m_ptUpper, MOVE_TIME, 0.0f, &CLeisureActionSimu::ToTheTop);
}

void CLeisureActionSimu::OnMoveEnd(int nId)
{
    // When the next move has already replaced the id, a late end must not clear it, or Stop would
    // lose the running move.
    if (nId == m_nEventId)
        m_nEventId = 0;
}

void CLeisureActionSimu::Stop()
{
    CEventMgr* pEvents = Events();
    if (m_nEventId != 0 && pEvents != nullptr)
    {
        if (CMoveEffect* pMove = dynamic_cast<CMoveEffect*>(pEvents->FindEvent(m_nEventId)))
        {
            // Unregistered first, so that stopping the move cannot start the opposite one.
            pMove->UnRegisterCallBack(this);
            pMove->StopPlay();
        }
    }
    m_nEventId = 0;
    if (m_pNode != nullptr)
    {
        m_pNode->setPosition(m_ptRest);
        m_pNode->release();
    }
    m_pNode = nullptr;
}
