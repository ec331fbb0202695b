#pragma once

#include "HandleBaseMgr.h"

// The reply-handler registry: creates the seventeen feature handlers and lists them.
class CHandleMgr : public CHandleBaseMgr
{
public:
    CHandleMgr();
    // Deletes the handlers it created.
    ~CHandleMgr() override;
};
