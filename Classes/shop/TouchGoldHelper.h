#pragma once

// Results of the touch-gold feature.
class CTouchGoldHelper
{
public:
    CTouchGoldHelper() = default;
};
