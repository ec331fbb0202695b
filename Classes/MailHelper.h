#pragma once

// The mail store of the shown page, its page numbers and the unread count.
class CMailHelper
{
public:
    CMailHelper() = default;
};
