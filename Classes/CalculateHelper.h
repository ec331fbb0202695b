#pragma once

// The damage and heal formulas by id, registered once at start-up.
class CCalculateHelper
{
public:
    CCalculateHelper() = default;

    void RegisterFormulas();
};
