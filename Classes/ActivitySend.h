#pragma once

// Sender of the activity requests. Keeps no state.
class CActivitySend
{
public:
    CActivitySend() = default;
};
