#pragma once

#include "tutorial/FindCtrlLVRowCtrlIndex.h"

// Two-cell rows: the cell whose direct child carries the value decides between the left
// (84) and right (85) cell, then tag B inside it: "list tag|value|tag A|tag B".
class CFindCtrlLVCtrlFindID : public CFindCtrlLVRowCtrlIndex
{
protected:
    engine::Widget* FindControl() override;
};
