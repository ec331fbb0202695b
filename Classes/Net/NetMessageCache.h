#pragma once

// The kept copy of the last request sent with the keep-for-resend flag, resent when the
// player confirms the load-fail panel.
class CNetMessageCache
{
public:
    CNetMessageCache() = default;
};
