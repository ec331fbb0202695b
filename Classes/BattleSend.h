#pragma once

// Sender of the battle requests. Keeps no state.
class CBattleSend
{
public:
    CBattleSend() = default;
};
