/*
 * A small float pair that the engine uses for points, offsets and factors such as anchors. The
 * plain operators return new values, the compound ones change the object and return it, and
 * distance() is built from subtraction and length().
 */
#pragma once

#include <cmath>

namespace engine
{

// A point or a vector in points.
struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;

    Vec2() = default;
    Vec2(float fX, float fY)
        : x(fX)
        , y(fY)
    {
    }

    Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Tests each axis on its own, not the distance: (0, 0) and (3, 4) match with a variance of 4,
    // although they lie 5 apart.
    bool fuzzyEquals(const Vec2& o, float fVariance) const
    {
        return std::fabs(x - o.x) <= fVariance && std::fabs(y - o.y) <= fVariance;
    }

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
};

// The constants are defined here because Vec2 is still incomplete inside its own body; inline lets
// many source files include them without duplicate definitions.
inline const Vec2 Vec2::ZERO(0.0f, 0.0f);
inline const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);

inline Vec2 operator*(float s, const Vec2& v)
{
    return v * s;
}

} // namespace engine
