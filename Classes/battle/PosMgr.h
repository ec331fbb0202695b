#pragma once

#include <vector>

#include "core/BaseMgr.h"
#include "engine/Geometry.h"

class CBindPos;

// Turns a bind-position id (BindPos.tab) into a point, relative to the design screen or
// to a card, with one variant for the hero side and one for the monster side.
class CPosMgr : public CBaseMgr
{
public:
    static constexpr int UNKNOWN_BIND_TYPE = 255;

    CPosMgr() = default;
    ~CPosMgr() override = default;
    CPosMgr(const CPosMgr&) = delete;
    CPosMgr& operator=(const CPosMgr&) = delete;

    // The table's record, or null.
    CBindPos* FindBindPos(int nId) const;
    // The record's type, UNKNOWN_BIND_TYPE without a record.
    int GetPosBindType(int nId) const;
    // (0, 0) without a record or for a type other than screen or card.
    engine::Vec2 FindEffectPos(int nId, const engine::Vec2& ptCard, const engine::Size& sizeCard,
                               bool bHeroSide, float fScale) const;
    static engine::Vec2 FindEffectScreen(const CBindPos* pPos, const engine::Size& size, bool bHeroSide);
    static engine::Vec2 FindEffectCard(const CBindPos* pPos, const engine::Vec2& ptCard,
                                       const engine::Size& sizeCard, bool bHeroSide, float fScale);
    // Stores a record under its id (not owned); look-ups still read the table.
    void PushBindPos(CBindPos* pPos);

private:
    std::vector<CBindPos*> m_vecBindPos;
};
