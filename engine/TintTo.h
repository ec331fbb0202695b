/*
 * An interval action that takes a node's colour to a given one from whatever it is at the start.
 */
#pragma once

#include <cstdint>

#include "engine/ActionInterval.h"
#include "engine/Color3B.h"

namespace engine
{

class TintTo : public ActionInterval
{
public:
    static TintTo* create(float fDuration, uint8_t cRed, uint8_t cGreen, uint8_t cBlue);
    static TintTo* create(float fDuration, const Color3B& color);

    void startWithTarget(Node* pTarget) override;
    void update(float t) override;
    TintTo* clone() const override;
    // Null, as no colour to return to is known before a start; callers must check.
    TintTo* reverse() const override { return nullptr; }

protected:
    TintTo() = default;

    Color3B m_to;
    Color3B m_from;
};

} // namespace engine
