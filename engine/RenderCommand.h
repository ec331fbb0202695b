#pragma once

#include <cstdint>
#include <functional>

#include "engine/AffineTransform.h"

namespace engine
{

// A command queued while the scene is visited and run afterwards in global z-order
// (stable, so equal orders keep their visiting order). Owned by its node, which is
// alive for the whole render.
class CustomCommand
{
public:
    void init(float fGlobalZOrder, const AffineTransform& transform, uint32_t nFlags)
    {
        m_fGlobalZOrder = fGlobalZOrder;
        m_transform = transform;
        m_nFlags = nFlags;
    }
    void init(float fGlobalZOrder) { m_fGlobalZOrder = fGlobalZOrder; }

    float getGlobalOrder() const { return m_fGlobalZOrder; }
    const AffineTransform& getTransform() const { return m_transform; }
    uint32_t getFlags() const { return m_nFlags; }
    void execute() const
    {
        if (func)
        {
            func();
        }
    }

    // The drawing routine; it draws through GL.
    std::function<void()> func;

private:
    float m_fGlobalZOrder = 0.0f;
    AffineTransform m_transform;
    uint32_t m_nFlags = 0;
};

} // namespace engine
