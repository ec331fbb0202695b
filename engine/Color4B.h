/*
 * A colour with an alpha channel, opaque white by default, which can also be built from a Color3B
 * plus an alpha.
 */
#pragma once

#include <cstdint>

#include "engine/Color3B.h"

namespace engine
{

struct Color4B
{
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    Color4B() = default;
    Color4B(uint8_t cR, uint8_t cG, uint8_t cB, uint8_t cA)
        : r(cR)
        , g(cG)
        , b(cB)
        , a(cA)
    {
    }
    Color4B(const Color3B& c, uint8_t cA)
        : r(c.r)
        , g(c.g)
        , b(c.b)
        , a(cA)
    {
    }

    // Alpha counts too: two colours that differ only in transparency are not equal.
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
};

// Defined outside the struct, where the type is complete.
inline const Color4B Color4B::WHITE(255, 255, 255, 255);
inline const Color4B Color4B::BLACK(0, 0, 0, 255);

} // namespace engine
