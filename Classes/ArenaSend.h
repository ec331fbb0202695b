#pragma once

// Sender of the arena and tournament requests. Keeps no state.
class CArenaSend
{
public:
    CArenaSend() = default;
};
