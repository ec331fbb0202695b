#pragma once

// The friend store: friends, applications and fight helpers.
class CFriendHelper
{
public:
    CFriendHelper() = default;
};
