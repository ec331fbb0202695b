#pragma once

// Sender of the GM commands. Keeps no state.
class CGmCommandSend
{
public:
    CGmCommandSend() = default;
};
