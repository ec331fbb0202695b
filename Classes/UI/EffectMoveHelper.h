#pragma once

// Moves an effect combination to a point.
class CEffectMoveHelper
{
public:
    CEffectMoveHelper() = default;
};
