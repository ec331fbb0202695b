#pragma once

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine
{

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform
{
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    AffineTransform() = default;
    AffineTransform(float fA, float fB, float fC, float fD, float fTx, float fTy)
        : a(fA)
        , b(fB)
        , c(fC)
        , d(fD)
        , tx(fTx)
        , ty(fTy)
    {
    }

    Vec2 apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }

    // Bounding rectangle of the transformed rectangle.
    Rect apply(const Rect& r) const;

    // (*this) applied after o: result(p) == this->apply(o.apply(p)).
    AffineTransform concat(const AffineTransform& o) const
    {
        return AffineTransform(a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                               a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty);
    }

    // A singular transform (a zero scale) has no inverse; it inverts to the identity's
    // neighbour of zeros so callers get finite numbers rather than infinities.
    AffineTransform invert() const;

    static AffineTransform translation(float fX, float fY) { return AffineTransform(1, 0, 0, 1, fX, fY); }
    static AffineTransform scale(float fSx, float fSy) { return AffineTransform(fSx, 0, 0, fSy, 0, 0); }

    static const AffineTransform IDENTITY;
};

inline const AffineTransform AffineTransform::IDENTITY;

} // namespace engine
