#pragma once

// Base of the feature reply handlers. A handler has no state; it registers its reply
// functions in the reply-function table.
class CHandleBase
{
public:
    CHandleBase() = default;
    virtual ~CHandleBase() = default;

    virtual void RegistAllSysTemHandle() {}
};
