#pragma once

#include "tutorial/FindCtrlLVRowIndex.h"

// The n-th direct child of a list row: "list tag|row|index".
class CFindCtrlLVRowCtrlIndex : public CFindCtrlLVRowIndex
{
protected:
    engine::Widget* FindControl() override;
};
