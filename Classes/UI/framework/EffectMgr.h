#pragma once

#include <set>

#include "core/BaseMgr.h"

class CEffectBaseEvent;
class CEventMgr;

// Starts effects through the event manager, knows which of them still run and stops one
// by id.
class CEffectMgr : public CBaseMgr
{
public:
    // The event manager the effects are registered with; null means the root logic
    // manager's.
    explicit CEffectMgr(CEventMgr* pEventMgr = nullptr)
        : m_pEventMgr(pEventMgr)
    {
    }
    ~CEffectMgr() override = default;
    CEffectMgr(const CEffectMgr&) = delete;
    CEffectMgr& operator=(const CEffectMgr&) = delete;

    // Registers the effect and returns its id (0 for null, or when the event manager
    // refused it). The id counts as running until the effect ends.
    int PlayEffect(CEffectBaseEvent* pEffect);
    // Stops a running or ended effect; false for an unknown id or an event that is no
    // effect.
    bool StopEffect(int nId);
    bool ContainEffect(int nId) const { return m_setEffect.count(nId) != 0; }
    void AddEffect(int nId) { m_setEffect.insert(nId); }
    void RemoveEffect(int nId) { m_setEffect.erase(nId); }
    // The end callback of every effect it started.
    void OnEffectDone(int nId) { RemoveEffect(nId); }

    std::size_t GetEffectCount() const { return m_setEffect.size(); }

private:
    CEventMgr* GetEventMgr() const;

    CEventMgr* m_pEventMgr;
    std::set<int> m_setEffect;
};
