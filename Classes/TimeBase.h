#pragma once

// Base of the request timing log.
class CTimeBase
{
public:
    CTimeBase() = default;
    virtual ~CTimeBase() = default;
};
