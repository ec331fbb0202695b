/*
 * Scales a node to absolute values per axis, and serves as the base of ScaleBy, which gives the
 * end fields another meaning.
 */
#pragma once

#include "engine/ActionInterval.h"

namespace engine
{

class ScaleTo : public ActionInterval
{
public:
    static ScaleTo* create(float fDuration, float fScale);
    static ScaleTo* create(float fDuration, float fScaleX, float fScaleY);

    void startWithTarget(Node* pTarget) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    // The action does not know the scale to return to until it has started, so callers get
    // nullptr.
    ScaleTo* reverse() const override { return nullptr; }

protected:
    ScaleTo() = default;
    bool initWithDuration(float fDuration, float fScaleX, float fScaleY);

    float m_fEndX = 1.0f, m_fEndY = 1.0f;
    float m_fStartX = 1.0f, m_fStartY = 1.0f;
    float m_fDeltaX = 0.0f, m_fDeltaY = 0.0f;
};

} // namespace engine
