#pragma once

#include "tutorial/FindCtrlLVRowCtrlIndex.h"

// The first direct child of any row with the user data value: "list tag|value".
class CFindCtrlLVFindChild : public CFindCtrlLVRowCtrlIndex
{
protected:
    engine::Widget* FindControl() override;
};
