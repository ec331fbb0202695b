/*
 * Declares the skew action whose start and delta are filled in when it starts, while the end stays
 * fixed.
 */
#pragma once

#include "engine/ActionInterval.h"

namespace engine
{

// Skews to angles in degrees.
class SkewTo : public ActionInterval
{
public:
    static SkewTo* create(float fDuration, float fSkewX, float fSkewY);

    void startWithTarget(Node* pTarget) override;
    void update(float t) override;
    SkewTo* clone() const override;
    // The start angles are unknown until the action runs, so no reverse can be built.
    SkewTo* reverse() const override { return nullptr; }

protected:
    SkewTo() = default;
    bool initWithDuration(float fDuration, float fSkewX, float fSkewY);

    float m_fEndX = 0.0f, m_fEndY = 0.0f;
    float m_fStartX = 0.0f, m_fStartY = 0.0f;
    float m_fDeltaX = 0.0f, m_fDeltaY = 0.0f;
};

} // namespace engine
