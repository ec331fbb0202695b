#pragma once

#include "engine/BezierTo.h"

// A bezier move to absolute points whose progress along the curve is the square of the
// elapsed share: the node starts slowly and speeds up. Like the engine's absolute bezier
// it keeps moves that others give the node meanwhile.
class CAccBezier : public engine::BezierTo
{
public:
    static CAccBezier* create(float fDuration, const engine::BezierConfig& config);

    void update(float t) override;
    CAccBezier* clone() const override;

protected:
    CAccBezier() = default;
};
