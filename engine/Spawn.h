#pragma once

#include <vector>

#include "engine/ActionInterval.h"
#include "engine/ActionList.h"

namespace engine
{

// Runs its actions together; lasts as long as the longest. Each child ends with
// update(1) and stop() exactly once, when its own duration has passed.
class Spawn : public ActionInterval
{
public:
    template <typename... Ts>
    static Spawn* create(FiniteTimeAction* pFirst, Ts... rest)
    {
        return createWithVector(detail::collectActions(pFirst, rest...));
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& vecActions);

    void startWithTarget(Node* pTarget) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

protected:
    Spawn() = default;
    ~Spawn() override;
    bool initWithVector(const std::vector<FiniteTimeAction*>& vecActions);

    std::vector<FiniteTimeAction*> m_vecActions;
    std::vector<bool> m_vecFinished;
};

} // namespace engine
