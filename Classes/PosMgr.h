#pragma once

#include "engine/Size.h"
#include "engine/Vec2.h"

// Bind positions of fight effects on the screen and on cards (bind-position table).
class CPosMgr
{
public:
    // What GetPosBindType answers for a missing record.
    static const int UNKNOWN_BIND_TYPE = 255;

    CPosMgr() = default;

    // The point of a bind record: its up-to-down point when bUpToDown is set, else its
    // down-to-up point; a screen record (type 0) scales it by the design size, a card
    // record (type 1) places it on the card at ptCard of size cardSize and scale fScale.
    // (0, 0) for a missing record or one of another type.
    engine::Vec2 FindEffectPos(int nBindId, const engine::Vec2& ptCard, const engine::Size& cardSize, bool bUpToDown,
                               float fScale) const;
    // 0 screen, 1 card; UNKNOWN_BIND_TYPE for a missing record.
    int GetPosBindType(int nBindId) const;
};
