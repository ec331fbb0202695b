#pragma once

#include "engine/Node.h"

namespace engine
{

// The root of what the director runs; sized to the design resolution.
class Scene : public Node
{
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

} // namespace engine
