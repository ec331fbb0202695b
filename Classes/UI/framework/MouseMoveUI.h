#pragma once

#include "UI/framework/UIBase.h"

namespace engine
{
class EventListenerTouchOneByOne;
class Node;
class ParticleSystem;
}

// The touch trail (screen type 132): a full-screen overlay that builds its own root
// instead of reading a layout, and listens to every touch without swallowing it, so the
// screens below get the same touches. A touch plays a small burst (combination 143) where
// it lands; while the finger moves, the particle part of the trail combination (144)
// follows it. The trail restarts itself whenever its combination ends.
class CMouseMoveUI : public CUIBase
{
public:
    static constexpr int COMBIN_TOUCH_BURST = 143;
    static constexpr int COMBIN_TRAIL = 144;

    CMouseMoveUI() = default;
    ~CMouseMoveUI() override;

    // Binds the screen to a new layout of the design-resolution size, then adds the touch
    // node, the listener and the trail.
    bool Init();
    void CreateTouchPanel();
    // At most one listener: a registered one is removed first.
    void AddTouchEvent();
    void RemoveListener();
    bool ReleaseUI() override;
    void OnShowPanel() override;

    // Starts the trail combination unless one runs.
    void CreateEffect();
    // The trail's particle part started: its system becomes the (hidden) trail particle.
    void OnCreateEffectStart(int nId);
    // The trail combination ended: a new one starts, unless this one never started its
    // particle part (it could not, and a new one would fail the same way).
    void OnParticleEnd(int nId);

    bool OnTouchBegan(engine::Touch* pTouch);
    void OnTouchMoved(engine::Touch* pTouch);
    void OnTouchEnded(engine::Touch* pTouch);
    void OnTouchCancelled(engine::Touch* pTouch);

    engine::EventListenerTouchOneByOne* GetTouchListener() const { return m_pTouchListener; }
    int GetTrailId() const { return m_nTrailId; }
    int GetParticleEffectId() const { return m_nParticleEffectId; }
    engine::ParticleSystem* GetTrailParticle() const { return m_pTrailParticle; }

private:
    // Holds the system while kept: its effect drops its own hold when the trail ends.
    void SetTrailParticle(engine::ParticleSystem* pParticle);
    // The particle system of the trail's particle effect, when that effect is still found.
    engine::ParticleSystem* FindTrailParticle() const;

    engine::EventListenerTouchOneByOne* m_pTouchListener = nullptr;
    engine::Node* m_pTouchNode = nullptr;
    int m_nTrailId = 0;
    engine::ParticleSystem* m_pTrailParticle = nullptr;
    int m_nParticleEffectId = 0;
};
