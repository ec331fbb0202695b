#pragma once

// The chat's own sender. Chat traffic goes over the common channel (CCommondSend); the word
// game request it once carried is retired, so its one operation only reports success.
class CTalkSend
{
public:
    static bool SendWordGame() { return true; }
};
