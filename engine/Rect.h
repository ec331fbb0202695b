/*
 * Stores a rectangle as its lower-left corner and size, and works out edges and centres from those
 * on each call. Hit testing, overlap and union all build on these derived edges and assume that
 * width and height are not negative.
 */
#pragma once

#include <algorithm>

#include "engine/Size.h"
#include "engine/Vec2.h"

namespace engine
{

// An axis-aligned rectangle; origin is the lower-left corner.
struct Rect
{
    Vec2 origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float w, float h)
        : origin(x, y)
        , size(w, h)
    {
    }
    Rect(const Vec2& o, const Size& s)
        : origin(o)
        , size(s)
    {
    }

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside, so a touch on a widget's border hits it.
    bool containsPoint(const Vec2& p) const
    {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rules out the four ways of lying apart. Rectangles that only touch still intersect: x ranges
    // 0..10 and 10..20 meet, because 10 < 10 is false.
    bool intersectsRect(const Rect& r) const
    {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // An empty rectangle still counts through its origin: ZERO joined with (5, 5, 2, 2) gives (0,
    // 0, 7, 7).
    Rect unionWithRect(const Rect& r) const
    {
        float fMinX = std::min(getMinX(), r.getMinX());
        float fMinY = std::min(getMinY(), r.getMinY());
        float fMaxX = std::max(getMaxX(), r.getMaxX());
        float fMaxY = std::max(getMaxY(), r.getMaxY());
        return Rect(fMinX, fMinY, fMaxX - fMinX, fMaxY - fMinY);
    }
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }

    static const Rect ZERO;
};

inline const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

} // namespace engine
