/*
 * Follows one touch point by its id. Each moveTo turns the current location into the previous one,
 * so getDelta covers the last move only, while the start location stays as created.
 */
#pragma once

#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine
{

enum class TouchPhase
{
    BEGAN,
    MOVED,
    ENDED,
    CANCELLED
};

// One finger, in world (design) coordinates.
class Touch : public Ref
{
public:
    static Touch* create(int nId, const Vec2& location);

    int getId() const { return m_nId; }
    const Vec2& getLocation() const { return m_location; }
    const Vec2& getPreviousLocation() const { return m_previous; }
    const Vec2& getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }

    void moveTo(const Vec2& location)
    {
        // Must come first, or the old location is lost: from (10, 10), moveTo (13, 14) leaves a
        // delta of (3, 4).
        m_previous = m_location;
        m_location = location;
    }

protected:
    Touch() = default;

    int m_nId = 0;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
};

} // namespace engine
