/*
 * Relative form of SkewTo that reuses its end fields for the deltas.
 */
#pragma once

#include "engine/SkewTo.h"

namespace engine
{

class SkewBy : public SkewTo
{
public:
    static SkewBy* create(float fDuration, float fDeltaSkewX, float fDeltaSkewY);

    void startWithTarget(Node* pTarget) override;
    SkewBy* clone() const override;
    // Negated deltas undo the skew from wherever it ended.
    SkewBy* reverse() const override { return create(m_fDuration, -m_fEndX, -m_fEndY); }

protected:
    SkewBy() = default;
};

} // namespace engine
