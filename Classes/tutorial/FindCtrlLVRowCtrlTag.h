#pragma once

#include "tutorial/FindCtrlLVRowIndex.h"

// A control at any depth of a list row: "list tag|row|tag".
class CFindCtrlLVRowCtrlTag : public CFindCtrlLVRowIndex
{
protected:
    engine::Widget* FindControl() override;
};
