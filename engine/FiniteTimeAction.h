#pragma once

#include "engine/Action.h"

namespace engine
{

// An action with a known duration in seconds (0 allowed).
class FiniteTimeAction : public Action
{
public:
    float getDuration() const { return m_fDuration; }
    void setDuration(float fDuration) { m_fDuration = fDuration < 0.0f ? 0.0f : fDuration; }

    FiniteTimeAction* clone() const override { return nullptr; }
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    FiniteTimeAction() = default;

    float m_fDuration = 0.0f;
};

} // namespace engine
