/*
 * Turns a bind record into a point for an effect. Both methods look the record up anew through
 * FindBindPos, which gives null without the table manager, so nothing is cached here and a missing
 * table looks like a missing record.
 */
#include "PosMgr.h"

#include "BindPos.h"
#include "ConfigMgr.h"
#include "ETable.h"
#include "GameLogicMgr.h"
#include "TableDataMgr.h"

namespace
{
// Configuration rows of the design width and height that screen bind points scale by.
const int CONFIG_DESIGN_WIDTH = 83;
const int CONFIG_DESIGN_HEIGHT = 84;

const CBindPos* FindBindPos(int nBindId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CBindPos>(TABLE_BIND_POS, nBindId) : nullptr;
}
}  // namespace

engine::Vec2 CPosMgr::FindEffectPos(int nBindId, const engine::Vec2& ptCard, const engine::Size& cardSize,
                                    bool bUpToDown, float fScale) const
{
    const CBindPos* pBind = FindBindPos(nBindId);
    if (pBind == nullptr)
        return engine::Vec2(0.0f, 0.0f);
    const engine::Vec2& ptRelative = bUpToDown ? pBind->GetUpToDown() : pBind->GetDownToUp();
    if (pBind->GetType() == CBindPos::BIND_TYPE_SCREEN)
    {
        // A relative point (0.5, 0.25) on a 1280 x 720 design gives (640, 180). Without the
        // configuration both sizes are 0, and so is the point.
        CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
        CConfigMgr* pConfig = pLogic != nullptr ? pLogic->GetConfigMgr() : nullptr;
        float fWidth = pConfig != nullptr ? static_cast<float>(pConfig->GetInt(CONFIG_DESIGN_WIDTH)) : 0.0f;
        float fHeight = pConfig != nullptr ? static_cast<float>(pConfig->GetInt(CONFIG_DESIGN_HEIGHT)) : 0.0f;
        return engine::Vec2(ptRelative.x * fWidth, ptRelative.y * fHeight);
    }
    // The offset is scaled, ptCard is not: a card at (100, 200), size 80 x 120, scale 0.5 and
    // relative point (0.5, -0.5) gives (120, 170).
    if (pBind->GetType() == CBindPos::BIND_TYPE_CARD)
        return engine::Vec2(ptCard.x + ptRelative.x * cardSize.width * fScale,
                            ptCard.y + ptRelative.y * cardSize.height * fScale);
    return engine::Vec2(0.0f, 0.0f);
}

int CPosMgr::GetPosBindType(int nBindId) const
{
    const CBindPos* pBind = FindBindPos(nBindId);
    return pBind != nullptr ? pBind->GetType() : UNKNOWN_BIND_TYPE;
}
