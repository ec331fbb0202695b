/*
 * Plays one engine action as an effect: StartPlay gets it from CreateAction, lets StartAction
 * prepare the node, then runs it in a sequence whose last step is EndCallBack. A missing node, a
 * missing action and a stop lead to the same EndCallBack, so the effect is reported done on each
 * path.
 */
#include "UI/framework/ActionBaseEffect.h"

#include "engine/CallFunc.h"
#include "engine/Node.h"
#include "engine/Sequence.h"

CActionBaseEffect::CActionBaseEffect(EEventType eType, engine::Node* pNode, float fDelay, bool bFlag)
    : CWaitEffect(eType, pNode, fDelay, bFlag)
{
}

// The base destructor stops the sequence if it still runs on the node and drops it.
CActionBaseEffect::~CActionBaseEffect() = default;

void CActionBaseEffect::UnInit()
{
    // This line drops only the pointer; it does not stop the sequence.
    m_pAction = nullptr;
    CWaitEffect::UnInit();
}

void CActionBaseEffect::StartPlay()
{
    if (m_pNode == nullptr)
    {
        // The missing node was reported when the delay began.
        EndCallBack();
        return;
    }
    engine::FiniteTimeAction* pAction = CreateAction();
    if (pAction == nullptr)
    {
        LogCannotStart("its action cannot be made");
        EndCallBack();
        return;
    }
    StartAction();
    engine::Sequence* pSequence =
        engine::Sequence::create(pAction, engine::CallFunc::create([this]() { EndCallBack(); }), nullptr);
    m_pAction = pSequence;
    RunAction();
}

void CActionBaseEffect::RunAction()
{
    if (m_pNode == nullptr || m_pAction == nullptr)
    {
        m_pAction = nullptr;
        EndCallBack();
        return;
    }
    RunNodeAction(m_pAction);
}

void CActionBaseEffect::StopPlay()
{
    CWaitEffect::StopPlay();
    if (m_pAction != nullptr)
    {
        engine::Action* pAction = m_pAction;
        // Cleared first, so nothing reached from the stop still finds the action through
        // GetAction.
        m_pAction = nullptr;
        StopNodeAction(pAction);
    }
    EndCallBack();
}

void CActionBaseEffect::EndCallBack()
{
    OnEffectDone();
}
