#pragma once

#include <vector>

#include "UI/framework/BaseEvent.h"

namespace engine
{
class Action;
class Node;
}

class CEffectMgr;
class CEventMgr;

// An event bound to a display node whose work is done by engine actions on that node; it
// ends when that work reports done (OnEffectDone), not when the event manager handles it.
// The node is retained from construction to destruction. Every action the effect runs
// through RunNodeAction is held until it is dropped or the effect is destroyed, and an
// effect destroyed while such an action still runs on its node stops it first, so no
// action callback can reach a freed effect.
class CEffectBaseEvent : public CBaseEvent
{
public:
    // bFlag is kept with the effect; nothing reads it.
    CEffectBaseEvent(EEventType eType, engine::Node* pNode, bool bFlag);
    ~CEffectBaseEvent() override;

    // Stops the effect's actions and drops the node.
    void UnInit() override;
    // Speed back to 1, then PlayEffect.
    bool DoEvent() override;
    // Handling an effect does not end it.
    bool EndEvent() override { return true; }

    // Counts the ends, then runs the end callbacks.
    void DoCallBack() override;

    virtual void StopPlay() {}
    // How an effect ends: runs the end callbacks.
    virtual void OnEffectDone() { DoCallBack(); }
    virtual void PlayEffect() {}

    // At most one start callback per receiver: a receiver that has one keeps it. Null is
    // ignored. They run in order of receiver address.
    template <class T>
    void RegisterStartCallBack(T* pReceiver, void (T::*pCallBack)(int))
    {
        static_assert(std::is_base_of<engine::Ref, T>::value, "receivers are reference-counted objects");
        if (pReceiver == nullptr || pCallBack == nullptr)
            return;
        engine::Ref* pKey = static_cast<engine::Ref*>(pReceiver);
        if (m_mapStartCallBack.count(pKey) != 0)
            return;
        m_mapStartCallBack.emplace(pKey, SCallBackEntry{m_nNextSerial++, [pReceiver, pCallBack](int nId)
                                                        { (pReceiver->*pCallBack)(nId); }});
    }
    // The same for a ready function (a combination hands its trigger receivers on to its
    // parts this way).
    void AddStartCallBack(engine::Ref* pReceiver, EventCallBack callBack);
    void UnRegisterStartCallBack(engine::Ref* pReceiver);
    void DoStartCallBack();

    void SetRealSpeed() { m_fSpeed = 1.0f; }
    float GetSpeed() const { return m_fSpeed; }
    engine::Node* GetNode() const { return m_pNode; }
    bool GetFlag() const { return m_bFlag; }
    // How many times the effect ended (its end callbacks ran).
    int GetEndCount() const { return m_nEndCount; }

protected:
    // Runs the action on the bound node and holds it; returns it, or null without a node
    // or action (a null action is ignored).
    engine::Action* RunNodeAction(engine::Action* pAction);
    // Stops the action on the node when it still runs there and drops the hold. Safe from
    // inside the action's own step: the last reference goes at the end of the frame.
    void StopNodeAction(engine::Action* pAction);
    void StopAllNodeActions();
    bool HoldsNodeAction(const engine::Action* pAction) const;
    // Whether the engine that runs the node's actions and timers still exists (effects
    // destroyed at program end may outlive it).
    bool IsEngineAlive() const;

    // The managers of the root logic manager that effects play their own parts and
    // waits through; null when there is none.
    static CEventMgr* GetEventMgr();
    static CEffectMgr* GetEffectMgr();
    // The event of an id, running or ended but not yet destroyed; null when unknown.
    static CBaseEvent* FindEvent(int nId);
    // Plays an effect through the effect manager; 0, and the effect gone, when there is
    // none.
    static int PlayThroughEffectMgr(CEffectBaseEvent* pEffect);
    // Stops the effect of an id when it is still found, after removing this effect from
    // its end callbacks.
    void StopOwnedEffect(int nId);
    // One line on the client log for an effect that cannot start and so ends at once.
    void LogCannotStart(const char* szFormat, ...) const __attribute__((format(printf, 2, 3)));

    float m_fSpeed = 1.0f;
    bool m_bFlag;
    engine::Node* m_pNode;
    CallBackTable m_mapStartCallBack;
    std::vector<engine::Action*> m_vecNodeActions;
    int m_nEndCount = 0;
};
