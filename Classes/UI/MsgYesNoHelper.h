#pragma once

// Entry point of the message box: shows one prompt object at a time.
class CMsgYesNoHelper
{
public:
    CMsgYesNoHelper() = default;
};
