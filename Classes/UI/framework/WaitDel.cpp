/*
 * Takes a node off the screen after a delay. When the delay is over, the base calls StartPlay,
 * which goes straight to StopPlay, so a finished and a stopped wait share one path. m_bRemoved
 * records that the handed-over reference is gone, so StopPlay, UnInit and the destructor together
 * drop it once.
 */
#include "UI/framework/WaitDel.h"

#include "engine/Node.h"

CWaitDel::CWaitDel(engine::Node* pNode, float fDelay, bool bFlag)
    : CWaitEffect(EEventType_WaitDel, pNode, fDelay, bFlag)
{
}

CWaitDel::~CWaitDel()
{
    if (!m_bRemoved && m_pNode != nullptr)
        m_pNode->release();
    m_bRemoved = true;
}

void CWaitDel::UnInit()
{
    // autorelease defers the drop, so the node is still valid while the base's UnInit runs.
    if (!m_bRemoved && m_pNode != nullptr)
        m_pNode->autorelease();
    m_bRemoved = true;
    CWaitEffect::UnInit();
}

void CWaitDel::StartPlay()
{
    StopPlay();
}

void CWaitDel::StopPlay()
{
    CWaitEffect::StopPlay();
    if (!m_bRemoved)
    {
        // Set before the node is touched, so a call that comes back here during the removal cannot
        // release it twice.
        m_bRemoved = true;
        if (m_pNode != nullptr)
        {
            // The wait's own reference keeps the node alive until the wait is destroyed.
            m_pNode->release();
            m_pNode->removeFromParentAndCleanup(true);
        }
    }
    OnEffectDone();
}
