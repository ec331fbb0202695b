#pragma once

#include <cstdint>

#include "engine/ActionInterval.h"
#include "engine/Color3B.h"

namespace engine
{

// Adds signed deltas to the colour; each channel stays within 0..255.
class TintBy : public ActionInterval
{
public:
    static TintBy* create(float fDuration, int16_t nDeltaRed, int16_t nDeltaGreen, int16_t nDeltaBlue);

    void startWithTarget(Node* pTarget) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

protected:
    TintBy() = default;

    int16_t m_nDeltaR = 0, m_nDeltaG = 0, m_nDeltaB = 0;
    Color3B m_from;
};

} // namespace engine
