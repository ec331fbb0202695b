#pragma once

#include "engine/FadeTo.h"

namespace engine
{

// Fades to full transparency.
class FadeOut : public FadeTo
{
public:
    static FadeOut* create(float fDuration);

    FadeOut* clone() const override;
    FadeTo* reverse() const override;

protected:
    FadeOut() = default;
};

} // namespace engine
