#pragma once

// The chat store: newest lines, talk type and channel switches.
class CTalkHelper
{
public:
    CTalkHelper() = default;
};
