#pragma once

#include <string>

#include "UI/framework/WaitEffect.h"
#include "engine/Vec2.h"

namespace engine
{
class ParticleSystem;
}

// A particle system from a file, placed on a parent node when the delay ends. It lives
// for the system's own duration (600 s for an endless one), timed by a plain wait; then a
// finite system is left 5 s for its last particles before a wait-and-remove takes it
// away, an endless one goes at once, and the effect ends. Stopping it ends it the same
// way at once.
class CParticleEffect : public CWaitEffect
{
public:
    static constexpr float ENDLESS_LIFE = 600.0f;
    static constexpr float FADE_OUT_TIME = 5.0f;

    // fUnused is kept for the callers' sake; nothing reads it.
    CParticleEffect(engine::Node* pParent, const engine::Vec2& ptPos, const std::string& strFile,
                    float fUnused, float fRotation, float fDelay, bool bFlag);
    ~CParticleEffect() override;

    void StartPlay() override;
    void StopPlay() override;
    // The end callback of the life wait.
    virtual void EndPlay(int nId);

    void SetZOrder(int nZOrder) { m_nZOrder = nZOrder; }
    // 0 counts as 1.
    void SetScale(float fScale) { m_fScale = fScale == 0.0f ? 1.0f : fScale; }
    void OutFade(float fSeconds);
    void SetVisible(bool bVisible);
    void SetPosition(const engine::Vec2& ptPos);

    engine::ParticleSystem* GetParticle() const { return m_pParticle; }
    int GetLifeWaitId() const { return m_nLifeWaitId; }

private:
    engine::Vec2 m_ptPos;
    std::string m_strFile;
    float m_fUnused;
    engine::ParticleSystem* m_pParticle = nullptr;
    int m_nLifeWaitId = 0;
    float m_fRotation;
    int m_nZOrder = 0;
    float m_fScale = 1.0f;
};
