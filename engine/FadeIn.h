#pragma once

#include "engine/FadeTo.h"

namespace engine
{

// Fades to full opacity.
class FadeIn : public FadeTo
{
public:
    static FadeIn* create(float fDuration);

    FadeIn* clone() const override;
    FadeTo* reverse() const override;

protected:
    FadeIn() = default;
};

} // namespace engine
