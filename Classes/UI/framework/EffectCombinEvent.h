#pragma once

#include <map>
#include <set>

#include "UI/framework/WaitEffect.h"
#include "engine/Vec2.h"

#include "tables/EffectCombin.h"

// One row of the effect-combination table played as one effect: when its delay ends,
// every part of the row starts as an armature or particle effect on the parent at the
// combination's position, each after its own start time, and the combination ends when
// its last part has ended. Receivers of the trigger callback are called with a part's id
// when a part whose row entry asks for it starts.
class CEffectCombinEvent : public CWaitEffect
{
public:
    CEffectCombinEvent(int nCombinId, engine::Node* pParent, const engine::Vec2& ptPos, float fRotation,
                       float fDelay, bool bFlag);
    ~CEffectCombinEvent() override;

    void StartPlay() override;
    void StopPlay() override;
    // The end callback of every part.
    virtual void SingleEffectDone(int nId);

    // At most one entry per receiver: a receiver that has one keeps it; null is ignored.
    template <class T>
    void RegisterTriggerCallBack(T* pReceiver, void (T::*pCallBack)(int))
    {
        static_assert(std::is_base_of<engine::Ref, T>::value, "receivers are reference-counted objects");
        if (pReceiver == nullptr || pCallBack == nullptr)
            return;
        m_mapTrigger.emplace(static_cast<engine::Ref*>(pReceiver),
                             [pReceiver, pCallBack](int nId) { (pReceiver->*pCallBack)(nId); });
    }
    void UnRegisterTriggerCallBack(engine::Ref* pReceiver);

    // Every running armature or particle part fades out over the time.
    void OutFade(float fSeconds);
    // Sets the pause flag of every running armature part.
    void SetPauseFrame(bool bPause);
    void SetVisible(bool bVisible);
    // The shake columns of a row are not played here (fights shake from the skill's data).
    void PlayShake(int nShakeId, float fDelay);

    int GetCombinId() const { return m_nCombinId; }
    const engine::Vec2& GetPosition() const { return m_ptPos; }
    float GetRotation() const { return m_fRotation; }
    const std::set<int>& GetRunningParts() const { return m_setRunning; }

protected:
    // The row of the combination id; null, with one log line and the combination ended,
    // when it is missing or has no parts.
    const CEffectCombin* FindRow();
    // Starts one part with a start delay.
    void PlaySingle(const CEffectCombin::SEffect& part, float fDelay);
    void AddCallBack(CWaitEffect* pPart, bool bAnnounced);
    // Stops every running part that is still found, after removing this combination from
    // its end callbacks.
    void StopParts();

    int m_nCombinId;
    engine::Vec2 m_ptPos;
    float m_fRotation;
    std::map<engine::Ref*, EventCallBack> m_mapTrigger;
    std::set<int> m_setRunning;
};
