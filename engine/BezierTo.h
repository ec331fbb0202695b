#pragma once

#include "engine/BezierBy.h"

namespace engine
{

// Bezier path given in the parent's coordinates.
class BezierTo : public BezierBy
{
public:
    static BezierTo* create(float fDuration, const BezierConfig& config);

    void startWithTarget(Node* pTarget) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }

protected:
    BezierTo() = default;

    BezierConfig m_toConfig;
};

} // namespace engine
