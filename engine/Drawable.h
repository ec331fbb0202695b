#pragma once

#include <cstdint>

#include "engine/AffineTransform.h"

namespace engine
{

class Renderer;

// A node that draws something itself. The Renderer visits the visible scene tree and
// asks each drawable node, in draw order, to queue its commands.
class Drawable
{
public:
    virtual ~Drawable() = default;
    // transform maps the node's space to the world; called only for visible nodes.
    virtual void draw(Renderer* pRenderer, const AffineTransform& transform, uint32_t nFlags) = 0;
};

} // namespace engine
