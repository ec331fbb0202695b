#pragma once

#include "engine/ScaleTo.h"

namespace engine
{

// Multiplies the scale by a factor.
class ScaleBy : public ScaleTo
{
public:
    static ScaleBy* create(float fDuration, float fScale);
    static ScaleBy* create(float fDuration, float fScaleX, float fScaleY);

    void startWithTarget(Node* pTarget) override;
    ScaleBy* clone() const override;
    // A zero factor has no inverse and reverses to nullptr.
    ScaleBy* reverse() const override;

protected:
    ScaleBy() = default;
};

} // namespace engine
