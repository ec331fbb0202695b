#pragma once

#include "engine/Ref.h"

namespace engine
{

class Node;

// Something a node does over time. The action manager starts it with its target,
// steps it every frame until isDone(), then stops it.
class Action : public Ref
{
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy that has not started; nullptr when the action cannot be copied.
    virtual Action* clone() const { return nullptr; }
    // The action that undoes this one; nullptr when there is none.
    virtual Action* reverse() const { return nullptr; }

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* pTarget);
    // Ends the action early or after its last step; the target is no longer touched.
    virtual void stop();
    // Advances by dt seconds (already time-scaled).
    virtual void step(float dt);
    // Applies progress t in [0, 1].
    virtual void update(float t);

    Node* getTarget() const { return m_pTarget; }
    void setTarget(Node* pTarget) { m_pTarget = pTarget; }
    Node* getOriginalTarget() const { return m_pOriginalTarget; }
    int getTag() const { return m_nTag; }
    void setTag(int nTag) { m_nTag = nTag; }

protected:
    Action() = default;

    Node* m_pTarget = nullptr;
    Node* m_pOriginalTarget = nullptr;
    int m_nTag = INVALID_TAG;
};

} // namespace engine
