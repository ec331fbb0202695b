/*
 * An opaque colour of three 8-bit channels, white by default, compared channel by channel.
 */
#pragma once

#include <cstdint>

namespace engine
{

struct Color3B
{
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    Color3B() = default;
    Color3B(uint8_t cR, uint8_t cG, uint8_t cB)
        : r(cR)
        , g(cG)
        , b(cB)
    {
    }

    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B GRAY;
};

// Defined after the struct because its type is still incomplete inside its own body; inline lets
// several sources include the header.
inline const Color3B Color3B::WHITE(255, 255, 255);
inline const Color3B Color3B::BLACK(0, 0, 0);
inline const Color3B Color3B::GRAY(166, 166, 166);

} // namespace engine
