#pragma once

// Preloads the resources of a fight and releases them afterwards.
class CFightResPreLoad
{
public:
    CFightResPreLoad() = default;
};
