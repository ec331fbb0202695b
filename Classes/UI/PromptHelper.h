#pragma once

// Floating tips and the notice queue, driven by the prompt table.
class CPromptHelper
{
public:
    CPromptHelper() = default;
};
