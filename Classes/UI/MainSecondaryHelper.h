#pragma once

// Red dots and line-up switching of the home panel.
class CMainSecondaryHelper
{
public:
    CMainSecondaryHelper() = default;
};
