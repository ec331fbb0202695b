#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine
{

class Action;
class Node;

// Runs the actions of every node. Holds a reference to each action and to each
// target that has actions, so neither dies while an action runs. update() steps each
// action once (actions added during update() first step in the next frame), then
// stops and removes those that are done. Actions may stop themselves or others from
// inside their own step.
class ActionManager
{
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts pAction on pTarget. An action that is already running is refused.
    void addAction(Action* pAction, Node* pTarget, bool bPaused);
    // Removing a running action stops it.
    void removeAction(Action* pAction);
    void removeActionByTag(int nTag, Node* pTarget);
    void removeAllActionsFromTarget(Node* pTarget);
    void removeAllActions();

    Action* getActionByTag(int nTag, const Node* pTarget) const;
    size_t getNumberOfRunningActionsInTarget(const Node* pTarget) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* pTarget);
    void resumeTarget(Node* pTarget);

    void update(float dt);

private:
    struct Element
    {
        Node* pTarget;
        std::vector<Action*> vecActions; // removed actions leave nullptr until collected
        bool bPaused;
    };

    Element* find(const Node* pTarget) const;
    void removeAt(Element* pElement, size_t nIndex, bool bStop);
    void collectElement(Element* pElement);
    void collectGarbage();

    std::vector<Element*> m_vecElements;
    std::unordered_map<const Node*, Element*> m_mapElements;
    int m_nUpdating = 0;
};

} // namespace engine
