/*
 * Declares the action that fades a node to a given opacity, starting from whatever opacity the
 * node has when the action begins.
 */
#pragma once

#include <cstdint>

#include "engine/ActionInterval.h"

namespace engine
{

class FadeTo : public ActionInterval
{
public:
    static FadeTo* create(float fDuration, uint8_t cOpacity);

    void startWithTarget(Node* pTarget) override;
    void update(float t) override;
    FadeTo* clone() const override;
    // Callers get null here unless a subclass supplies a reverse.
    FadeTo* reverse() const override { return nullptr; }

protected:
    FadeTo() = default;
    bool initWithDuration(float fDuration, uint8_t cOpacity);

    uint8_t m_cTo = 255;
    uint8_t m_cFrom = 255;
};

} // namespace engine
