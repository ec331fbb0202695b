#pragma once

// Sender of the login requests and the link messages. Keeps no state.
class CLoginSend
{
public:
    CLoginSend() = default;
};
