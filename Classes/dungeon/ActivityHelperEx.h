#pragma once

// The activity tiles.
class CActivityHelperEx
{
public:
    CActivityHelperEx() = default;
};
