#pragma once

#include "BaseMgr.h"

// The card views of the battle scene.
class CBattleCardMgr : public CBaseMgr
{
public:
    CBattleCardMgr() = default;
};
