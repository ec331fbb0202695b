#pragma once

// Result cache of the sweeps and the sequence that shows it.
class CMopUpUIHelper
{
public:
    CMopUpUIHelper() = default;

    // Frees the sweep result rows it holds; none exist before the sweeps show results.
    void ReleaseUI() {}
};
