#pragma once

// Preloads the resources of a fight and releases them afterwards.
class CFightResPreLoad
{
public:
    CFightResPreLoad() = default;

    // The fight's skill effects are read from tables and effects not built yet, so there
    // is nothing to preload and nothing to release.
    void LoadRes() {}
    void UnloadRes() {}
};
