#pragma once

// Sender of the mail requests. Keeps no state.
class CMailSend
{
public:
    CMailSend() = default;
};
