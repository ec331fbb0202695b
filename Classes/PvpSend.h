#pragma once

// Sender of the PvP requests. Keeps no state.
class CPvpSend
{
public:
    CPvpSend() = default;
};
