#pragma once

#include "engine/Ref.h"

namespace engine
{

class Node;

// Base of the input listeners. Registered with the event dispatcher either under a
// node (scene-graph priority: the node drawn on top is asked first) or with a fixed
// priority (negative: before every node, positive: after).
class EventListener : public Ref
{
public:
    enum class Type
    {
        KEYBOARD,
        TOUCH_ONE_BY_ONE
    };

    Type getType() const { return m_type; }
    void setEnabled(bool bEnabled) { m_bEnabled = bEnabled; }
    bool isEnabled() const { return m_bEnabled; }
    bool isRegistered() const { return m_bRegistered; }
    Node* getAssociatedNode() const { return m_pNode; }
    int getFixedPriority() const { return m_nFixedPriority; }
    // A scene-graph listener that also hears new touches while its node or an ancestor is
    // hidden, in the node's place in the draw order (an overlay that shows itself again
    // when touched). Off by default.
    void setHearsWhenHidden(bool bHears) { m_bHearsWhenHidden = bHears; }
    bool isHearsWhenHidden() const { return m_bHearsWhenHidden; }

protected:
    explicit EventListener(Type type)
        : m_type(type)
    {
    }

private:
    friend class EventDispatcher;

    Type m_type;
    bool m_bEnabled = true;
    bool m_bRegistered = false;
    bool m_bHearsWhenHidden = false;
    Node* m_pNode = nullptr;
    int m_nFixedPriority = 0;
    unsigned long long m_nOrder = 0;
};

} // namespace engine
