#pragma once

// Result cache of the sweeps and the sequence that shows it.
class CMopUpUIHelper
{
public:
    CMopUpUIHelper() = default;
};
