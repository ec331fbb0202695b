#pragma once

// Actions on UI widgets.
class CCtrlActionMgr
{
public:
    CCtrlActionMgr() = default;
};
