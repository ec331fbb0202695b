#pragma once

#include "BaseMgr.h"

// Reference-counted UI sprite sheets: default sheets stay loaded, the others are dropped
// some seconds after their last user went. Owned by the screen manager.
class CUIImageMgr : public CBaseMgr
{
public:
    CUIImageMgr() = default;
    ~CUIImageMgr() override = default;

    // Drops every sheet that waits to be unloaded at once.
    void Clean();
};
