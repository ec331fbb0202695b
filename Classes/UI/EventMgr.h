#pragma once

#include "BaseMgr.h"

// Runs the timed events of screens and fights; owns every registered event.
class CEventMgr : public CBaseMgr
{
public:
    CEventMgr() = default;
};
