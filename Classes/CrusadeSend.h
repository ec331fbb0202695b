#pragma once

// Sender of the crusade requests. Keeps no state.
class CCrusadeSend
{
public:
    CCrusadeSend() = default;
};
