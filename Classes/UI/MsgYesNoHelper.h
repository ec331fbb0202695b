#pragma once

// Entry point of the message box: shows one prompt object at a time.
class CMsgYesNoHelper
{
public:
    CMsgYesNoHelper() = default;

    // Hides the message box (screen type 8); its prompt stays with it until the next one.
    void CloseMsgYesNoUI();
};
