/*
 * Holds a width and height as a plain value, with scaling and exact float comparison.
 */
#pragma once

namespace engine
{

struct Size
{
    float width = 0.0f;
    float height = 0.0f;

    Size() = default;
    Size(float fWidth, float fHeight)
        : width(fWidth)
        , height(fHeight)
    {
    }

    Size operator*(float s) const { return Size(width * s, height * s); }
    Size operator/(float s) const { return Size(width / s, height / s); }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }

    static const Size ZERO;
};

// Defined outside the struct because Size is still incomplete inside it; inline allows inclusion
// in many sources.
inline const Size Size::ZERO(0.0f, 0.0f);

} // namespace engine
