#pragma once

namespace engine
{

class Node;

// One dispatched input event. A listener may stop it from reaching later listeners.
class Event
{
public:
    enum class Type
    {
        TOUCH,
        KEYBOARD
    };

    explicit Event(Type type)
        : m_type(type)
    {
    }

    Type getType() const { return m_type; }
    void stopPropagation() { m_bStopped = true; }
    bool isStopped() const { return m_bStopped; }
    // The node of the scene-graph listener being called; null for fixed priority.
    Node* getCurrentTarget() const { return m_pCurrentTarget; }
    void setCurrentTarget(Node* pNode) { m_pCurrentTarget = pNode; }

private:
    Type m_type;
    bool m_bStopped = false;
    Node* m_pCurrentTarget = nullptr;
};

} // namespace engine
