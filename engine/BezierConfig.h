#pragma once

#include "engine/Vec2.h"

namespace engine
{

// A cubic Bezier path from the start position through two control points.
struct BezierConfig
{
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

} // namespace engine
