#pragma once

// Queue of the announcements shown in the notice bar.
class CNoticeHelper
{
public:
    CNoticeHelper() = default;
};
