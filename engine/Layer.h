#pragma once

#include "engine/Node.h"

namespace engine
{

// A full-screen container: sized to the design resolution, positioned by its
// lower-left corner, turning and scaling about its centre.
class Layer : public Node
{
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

} // namespace engine
