#pragma once

// UI tools: colours by index, rich text markup, account-name and password checks.
class CUIToolHelper
{
public:
    CUIToolHelper() = default;
};
