#pragma once

#include <vector>

#include "engine/ActionInterval.h"
#include "engine/ActionList.h"

namespace engine
{

// Runs its actions one after another. Each child is started when the time reaches
// its start, and ends with update(1) and stop() exactly once, zero-duration children
// included; a zero-duration sequence runs all of them on its first step.
class Sequence : public ActionInterval
{
public:
    // create(a, b, ..., nullptr)
    template <typename... Ts>
    static Sequence* create(FiniteTimeAction* pFirst, Ts... rest)
    {
        return createWithVector(detail::collectActions(pFirst, rest...));
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& vecActions);

    void startWithTarget(Node* pTarget) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

protected:
    Sequence() = default;
    ~Sequence() override;
    bool initWithVector(const std::vector<FiniteTimeAction*>& vecActions);

    std::vector<FiniteTimeAction*> m_vecActions;
    std::vector<float> m_vecStarts;
    size_t m_nCurrent = 0;
    bool m_bCurrentStarted = false;
};

} // namespace engine
