/*
 * Resolves bind positions by reading the table record afresh on each call and scaling its stored
 * fractions. Screen records are multiplied by the design size, card records by the scaled card
 * size and then added to the card's point. The side flag selects which of the record's two
 * fraction pairs is used.
 */
#include "battle/PosMgr.h"

#include "game/GameLogicMgr.h"
#include "tables/BindPos.h"
#include "tables/ConfigMgr.h"
#include "tables/TableDataMgr.h"

CBindPos* CPosMgr::FindBindPos(int nId) const
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CBindPos>(TABLE_BIND_POS, nId) : nullptr;
}

int CPosMgr::GetPosBindType(int nId) const
{
    const CBindPos* pPos = FindBindPos(nId);
    return pPos != nullptr ? pPos->GetType() : UNKNOWN_BIND_TYPE;
}

engine::Vec2 CPosMgr::FindEffectPos(int nId, const engine::Vec2& ptCard, const engine::Size& sizeCard,
                                    bool bHeroSide, float fScale) const
{
    const CBindPos* pPos = FindBindPos(nId);
    if (pPos == nullptr)
        return engine::Vec2(0.0f, 0.0f);
    if (pPos->GetType() == CBindPos::BIND_TYPE_SCREEN)
    {
        engine::Size sizeDesign(0.0f, 0.0f);
        CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
        if (pLogic != nullptr && pLogic->GetConfigMgr() != nullptr)
            sizeDesign =
                engine::Size(static_cast<float>(pLogic->GetConfigMgr()->GetInt(EConfig_DesignWidth)),
                             static_cast<float>(pLogic->GetConfigMgr()->GetInt(EConfig_DesignHeight)));
        // Without a configuration the design size stays zero, so the result is (0, 0).
        return FindEffectScreen(pPos, sizeDesign, bHeroSide);
    }
    if (pPos->GetType() == CBindPos::BIND_TYPE_CARD)
        return FindEffectCard(pPos, ptCard, sizeCard, bHeroSide, fScale);
    return engine::Vec2(0.0f, 0.0f);
}

// Fractions (0.5, 0.25) on a 960 x 640 design give (480, 160).
engine::Vec2 CPosMgr::FindEffectScreen(const CBindPos* pPos, const engine::Size& size, bool bHeroSide)
{
    if (pPos == nullptr)
        return engine::Vec2(0.0f, 0.0f);
    const engine::Vec2& f = bHeroSide ? pPos->GetUpToDown() : pPos->GetDownToUp();
    return engine::Vec2(f.x * size.width, f.y * size.height);
}

// A card at (100, 200) of size 80 x 120 with scale 0.5 and fractions (0.5, -0.5) gives (120, 170).
engine::Vec2 CPosMgr::FindEffectCard(const CBindPos* pPos, const engine::Vec2& ptCard,
                                     const engine::Size& sizeCard, bool bHeroSide, float fScale)
{
    if (pPos == nullptr)
        return engine::Vec2(0.0f, 0.0f);
    const engine::Vec2& f = bHeroSide ? pPos->GetUpToDown() : pPos->GetDownToUp();
    return engine::Vec2(ptCard.x + f.x * sizeCard.width * fScale, ptCard.y + f.y * sizeCard.height * fScale);
}

void CPosMgr::PushBindPos(CBindPos* pPos)
{
    // A negative id would turn into a huge index in the cast below.
    if (pPos == nullptr || pPos->GetId() < 0)
        return;
    const std::size_t nId = static_cast<std::size_t>(pPos->GetId());
    // Id 5 on an empty list grows it to 6 entries, with null in the gaps; a repeated id replaces
    // the earlier pointer.
    if (nId >= m_vecBindPos.size())
        m_vecBindPos.resize(nId + 1, nullptr);
    m_vecBindPos[nId] = pPos;
}
