#pragma once

#include "tutorial/FindCtrlLVRowIndex.h"

// In the first row holding a direct child with user data 0 (and every row after it), the
// control tagged p2 inside the left cell: "list tag|unused|tag".
class CFindCtrlLVCtrlFindIDChild : public CFindCtrlLVRowIndex
{
protected:
    engine::Widget* FindControl() override;
};
