#pragma once

// Index of the UI sprite sheets: which sheet holds a frame.
class CPlistPngMgr
{
public:
    CPlistPngMgr() = default;
};
