#pragma once

#include "Net/HandleBase.h"

// Reply functions of the friends (30087 to 30092).
class CFriendHandle : public CHandleBase
{
public:
    CFriendHandle() = default;
};
