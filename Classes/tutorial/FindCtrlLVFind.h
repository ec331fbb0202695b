#pragma once

#include "tutorial/FindCtrlLVRowCtrlIndex.h"

// The first row whose chain of searches ends at a widget with the user data value:
// "list tag|value|tag|tag|...".
class CFindCtrlLVFind : public CFindCtrlLVRowCtrlIndex
{
protected:
    engine::Widget* FindControl() override;
};
