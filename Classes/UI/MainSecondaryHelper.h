#pragma once

// Red dots and line-up switching of the home panel.
class CMainSecondaryHelper
{
public:
    CMainSecondaryHelper() = default;

    // The free-draw red dot of the home panel, redrawn when the panel exists.
    void FreeChoseCardRedPoint() {}
};
