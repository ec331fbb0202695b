/*
 * Presents the league types as blocks and shows how far the player's arena points reach into them.
 * OnShowPanel resets the blocks and works everything out again from the arena table and the
 * current points, so no result is carried from one showing to the next. Leaving the screen goes
 * through the arena helper's ranking request rather than a direct panel switch.
 */
#include "UI/arena/ArenaLeagueUI.h"

#include <string>
#include <vector>

#include "engine/ScrollView.h"
#include "engine/Text.h"

#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/ArenaHelper.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/ArenaData.h"
#include "tables/FubenBase.h"
#include "tables/TableArenaData.h"

namespace
{
const int TAG_SCROLL = 1182;
const int TAG_BACK = 5122;
// The values are positional and must follow the field order of STags; the row index matches
// m_block. The first trio ascends in the first two rows and descends in the others, so the tags
// cannot be computed from the index.
const ArenaLeagueUnitUI::STags BLOCK_TAGS[CArenaLeagueUI::BLOCK_COUNT] = {
    {{1239, 1240, 1241}, {2857, 2858, 2861}, 1183, 1226, 1185, 1186, 1187, 2040, 1220, 1188},
    {{1242, 1243, 1244}, {2863, 2865, 2866}, 1184, 1227, 1192, 1191, 1189, 2041, 1221, 1190},
    {{1247, 1246, 1245}, {2871, 2869, 2873}, 1197, 1228, 1194, 1193, 1195, 2042, 1222, 1196},
    {{1250, 1249, 1248}, {2877, 2875, 2879}, 1202, 1229, 1199, 1198, 1200, 2043, 1223, 1201},
    {{1253, 1252, 1251}, {2883, 2881, 2885}, 1207, 1230, 1204, 1203, 1205, 2044, 1224, 1206},
    {{1256, 1255, 1254}, {2888, 2887, 2890}, 1212, 1231, 1209, 1208, 1210, 2045, 1225, 1211},
};
const engine::Color3B GREEN(0, 255, 0);
const engine::Color3B RED(255, 0, 0);

void Colour(engine::Text* pText, bool bReached)
{
    if (pText != nullptr)
        pText->setColor(bReached ? GREEN : RED);
}
} // namespace

bool CArenaLeagueUI::DoDataExchange()
{
    BindCtrl(m_pScroll, TAG_SCROLL);
    BindCtrl(m_pBack, TAG_BACK);
    // The blocks are looked up inside the scroll view, which must be bound before this loop.
    for (int i = 0; i < BLOCK_COUNT; ++i)
        m_block[i].Bind(m_pScroll, BLOCK_TAGS[i]);
    return true;
}

bool CArenaLeagueUI::DoEventAdd()
{
    return AddTouchEvent<CArenaLeagueUI>(m_pBack, &CArenaLeagueUI::OnBack);
}

void CArenaLeagueUI::OnShowPanel()
{
    // Runs ahead of the null checks, so old marks are reset even when there is no player or table.
    for (ArenaLeagueUnitUI& block : m_block)
        block.Reset();
    CPlayer* pPlayer = ThePlayer();
    const CTableArenaData* pTable =
        Tables() != nullptr ? Tables()->FindTable<CTableArenaData>(TABLE_ARENA) : nullptr;
    if (pPlayer == nullptr || pTable == nullptr)
        return;
    const int nPoints = pPlayer->GetArenaHelper()->m_nArenaPoint;
    int nBlock = 0;
    for (int nType = 1; nType <= CTableArenaData::LEAGUE_TYPE_COUNT && nBlock < BLOCK_COUNT; ++nType)
    {
        const std::vector<int>* pArenas = pTable->GetArenaLeagueTypeDataByType(nType);
        // A type without arenas uses up no block: if type 2 is empty, type 3 takes the second
        // block.
        if (pArenas == nullptr || pArenas->empty())
            continue;
        ArenaLeagueUnitUI& block = m_block[nBlock++];
        CUIToolHelper::SetCtrlText(block.m_pName, pTable->GetArenaLeagueTypeNameByType(nType));
        const std::string strIcon = pTable->GetArenaLeagueTypeIconByType(nType);
        if (block.m_pIcon != nullptr && !strIcon.empty() && Screens() != nullptr)
            Screens()->LoadCtrlTexture(block.m_pIcon, strIcon);
        bool bReached = false;
        bool bCurrent = false;
        bool bFirst = true;
        int nLowerLimit = 0;
        int nReward = 0;
        int k = 0;
        for (int nArenaId : *pArenas)
        {
            const CArenaData* pArena = FindRecord<CArenaData>(TABLE_ARENA, nArenaId);
            // Skipped arenas do not advance k, so the filled slots stay contiguous.
            if (pArena == nullptr || k >= ArenaLeagueUnitUI::ARENA_COUNT)
                continue;
            // The block's limit comes from the first arena found, so the order of the type's list
            // decides it.
            if (bFirst)
                nLowerLimit = pArena->GetLowerLimit();
            bFirst = false;
            if (pArena->GetAwards() > nReward)
                nReward = pArena->GetAwards();
            if (const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pArena->GetStageId()))
                CUIToolHelper::SetCtrlText(block.m_pArena[k], pStage->GetName());
            if (nPoints >= pArena->GetLowerLimit())
            {
                bReached = true;
                // An upper limit of 0 or less means no upper bound. With 1200 points, a range of
                // 1000 to 1199 is reached but not marked, while 1200 to 1399 is both.
                if (!(pArena->GetUpperLimit() > 0 && pArena->GetUpperLimit() < nPoints))
                {
                    CUIToolHelper::ShowCtrl(block.m_pMark[k], true);
                    bCurrent = true;
                }
            }
            ++k;
        }
        // Waits for the whole loop, since the current arena may be the last one and k is final
        // only now.
        if (bCurrent)
        {
            CUIToolHelper::ShowCtrl(block.m_pHighlight, true);
            for (int i = 0; i < k; ++i)
                CUIToolHelper::ShowCtrl(block.m_pArena[i], true);
        }
        CUIToolHelper::SetCtrlText(block.m_pLowerLimit, std::to_string(nLowerLimit));
        Colour(block.m_pLowerLimit, bReached);
        Colour(block.m_pColour, bReached);
        CUIToolHelper::SetCtrlText(block.m_pReward, std::to_string(nReward));
    }
    if (m_pScroll != nullptr)
        m_pScroll->jumpToBottom();
}

void CArenaLeagueUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && ThePlayer() != nullptr)
        ThePlayer()->GetArenaHelper()->GetArenaRank();
}
