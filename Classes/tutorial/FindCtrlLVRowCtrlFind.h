#pragma once

#include "tutorial/FindCtrlLVRowIndex.h"

// A chain of searches at any depth from a list row: "list tag|row|tag|tag|...".
class CFindCtrlLVRowCtrlFind : public CFindCtrlLVRowIndex
{
protected:
    engine::Widget* FindControl() override;
};
