#pragma once

#include "tutorial/FindCtrlBase.h"

// Walks direct children by tag from the root: "tag|tag|...".
class CFindCtrlTraversal : public CFindCtrlBase
{
protected:
    engine::Widget* FindControl() override;
};
