#pragma once

#include <functional>
#include <map>
#include <set>
#include <type_traits>

#include "UI/framework/BaseEvent.h"

class CBattleData;
class CEffectBaseEvent;

// Base of every fight event: stages one resolved skill use (not owned) and tells the
// receivers registered as next callbacks when the following event may start.
class CFightEventBase : public CBaseEvent
{
public:
    CFightEventBase(EEventType eType, CBattleData* pData);
    ~CFightEventBase() override;

    bool StartEvent() override { return true; }
    // InitEvent, then PlayEvent.
    bool DoEvent() override;
    bool EndEvent() override { return true; }
    void ThrowExecpt() override {}

    // The same pair may be registered more than once; each entry is called.
    template <class T>
    void RegisterNextEvent(T* pReceiver, void (T::*pCallBack)(int))
    {
        static_assert(std::is_base_of<engine::Ref, T>::value, "receivers are reference-counted objects");
        if (pReceiver == nullptr || pCallBack == nullptr)
            return;
        m_mapNextCallBack.emplace(static_cast<engine::Ref*>(pReceiver),
                                  [pReceiver, pCallBack](int nId) { (pReceiver->*pCallBack)(nId); });
    }
    // Runs the end callbacks.
    virtual void OnFightEventEnd();
    // The staging hooks of the derived events.
    virtual bool InitEvent() { return true; }
    virtual bool PlayEvent() { return true; }
    // Calls every next callback with the event id, by receiver address (one receiver's
    // entries in registration order).
    virtual void OnCallNext();

    // Caps on counts read from the data that drive the staging.
    static constexpr int MAX_HIT_COUNT = 20;

    CBattleData* GetBattleData() const { return m_pBattleData; }
    // The caster's slot and the skill of the use; 0 without the use.
    int GetBattlePos() const;
    int GetSkillID() const;
    bool IsHero() const { return GetBattlePos() >= 1 && GetBattlePos() <= 6; }
    // The hit count of the use, at least 1 and at most MAX_HIT_COUNT.
    int GetHitNums() const;

    // An event that is running or has ended this tick; null for 0 or none.
    static CBaseEvent* FindAnyEvent(int nId);
    // The end of a sound wait: plays the sound its first tag names.
    static void PlayWaitSound(int nWaitId);
    // A float of the configuration table; 0 without it.
    static float ConfigFloat(int nId);

    // The effects the event waits for; it ends when the last of them has ended.
    const std::set<int>& GetRunningEffects() const { return m_setRunning; }
    // Stops every running effect without calling back, then ends the event.
    void ForceExit();
    std::size_t GetNextCallBackCount() const { return m_mapNextCallBack.size(); }

protected:
    // Plays an effect on the effect manager and waits for it; 0 when it did not start.
    int PlayEvent(CEffectBaseEvent* pEffect);
    // Waits for an effect that is already playing.
    void InsertEvent(CEffectBaseEvent* pEffect);
    void OnSingleEventEnd(int nId);
    // Ends the event once nothing is running any more.
    void EndIfIdle();

    CBattleData* m_pBattleData;
    std::set<int> m_setRunning;
    bool m_bEnded = false;
    std::multimap<engine::Ref*, std::function<void(int)>> m_mapNextCallBack;
};
