#pragma once

#include "engine/ActionInterval.h"
#include "engine/Vec2.h"

// A stepwise shake around the origin: about every duration / frequency seconds the node
// jumps to the other side, by the strength times the elapsed share, so the amplitude grows
// from nothing to the full strength; the first jump goes to the negative side. With
// frequency n there are at most n - 1 jumps. At its stop the node is back at the origin.
class CShake : public engine::ActionInterval
{
public:
    static const int DEFAULT_FREQUENCY = 10;

    static CShake* createWithStrength(float fDuration, float fStrengthX, float fStrengthY,
                                      int nFrequency = DEFAULT_FREQUENCY);
    // The same strength on both axes.
    static CShake* create(float fDuration, float fStrength, int nFrequency = DEFAULT_FREQUENCY);

    void startWithTarget(engine::Node* pTarget) override;
    void update(float t) override;
    void stop() override;
    CShake* clone() const override;
    // The same duration and frequency, the x strength on both axes.
    CShake* reverse() const override;

    int GetShakeCount() const { return m_nShakeCount; }

protected:
    CShake() = default;

    engine::Vec2 m_ptBase;
    float m_fStrengthX = 0.0f;
    float m_fStrengthY = 0.0f;
    int m_nFrequency = DEFAULT_FREQUENCY;
    float m_fNextShake = 0.0f;
    int m_nShakeCount = 0;
};
