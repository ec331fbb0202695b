/*
 * Maps rectangles through an affine transform and computes inverse transforms.
 */
#include "engine/AffineTransform.h"

#include <algorithm>

namespace engine
{

Rect AffineTransform::apply(const Rect& r) const
{
    // All four corners are needed once there is rotation: a quarter turn (x' = -y, y' = x) takes
    // Rect(0, 0, 2, 1) to Rect(-1, 0, 1, 2).
    Vec2 p1 = apply(Vec2(r.getMinX(), r.getMinY()));
    Vec2 p2 = apply(Vec2(r.getMaxX(), r.getMinY()));
    Vec2 p3 = apply(Vec2(r.getMinX(), r.getMaxY()));
    Vec2 p4 = apply(Vec2(r.getMaxX(), r.getMaxY()));
    float fMinX = std::min({p1.x, p2.x, p3.x, p4.x});
    float fMaxX = std::max({p1.x, p2.x, p3.x, p4.x});
    float fMinY = std::min({p1.y, p2.y, p3.y, p4.y});
    float fMaxY = std::max({p1.y, p2.y, p3.y, p4.y});
    return Rect(fMinX, fMinY, fMaxX - fMinX, fMaxY - fMinY);
}

AffineTransform AffineTransform::invert() const
{
    float fDet = a * d - b * c;
    if (fDet == 0.0f)
    {
        return AffineTransform(0, 0, 0, 0, 0, 0);
    }
    // With a = d = 2 and tx = 6 the determinant is 4, giving scale 0.5 and offset -3, so 1 maps to
    // 8 and back to 1.
    float fInv = 1.0f / fDet;
    return AffineTransform(fInv * d, -fInv * b, -fInv * c, fInv * a, fInv * (c * ty - d * tx),
                           fInv * (b * tx - a * ty));
}

} // namespace engine
