/*
 * Fills one row of an arena ranking, for both the league ranking and the promotion screen. InitUI
 * builds the widget once from the owner's template and remembers the owner, after which the row
 * can be refilled any number of times as a ranking entry, a promotion entry or a separator. Each
 * filler therefore sets the visibility of the parts another may have changed. PlayAction runs the
 * promotion screen's floating row and drives that screen's scrolling.
 */
#include "UI/arena/ArenaLeagueRankBaseUI.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Layout.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Text.h"

#include "UI/arena/ArenaLeaguePromoteUI.h"
#include "UI/arena/ArenaLeagueRankUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/ArenaPromoteRankBaseData.h"
#include "arena/ArenaRankBaseData.h"
#include "arena/ArenaSend.h"
#include "game/Player.h"
#include "game/Roots.h"

namespace
{
const int TAG_RANK = 1272;
const int TAG_NAME = 1273;
const int TAG_POINTS = 1278;
const int TAG_LINE_UP = 1708;
const int TAG_HIGHLIGHT = 4265;
const int TAG_PART_1276 = 1276;
const int TAG_PART_1277 = 1277;
} // namespace

CArenaLeagueRankBaseUI::~CArenaLeagueRankBaseUI()
{
    // Gives up the row's own reference; a parent widget may still hold another.
    if (m_pRoot != nullptr)
        m_pRoot->release();
    m_pRoot = nullptr;
}

bool CArenaLeagueRankBaseUI::InitUI(EUIType eOwner)
{
    // A built row keeps its widget and its first owner, whatever owner a later call passes.
    if (m_pRoot != nullptr)
        return true;
    engine::Widget* pTemplate = eOwner == EUIType_ArenaLeaguePromoteUI
                                    ? CArenaLeaguePromoteUI::GetArenaLeagueRankBaseUITemplate()
                                    : CArenaLeagueRankUI::GetArenaLeagueRankBaseUITemplate();
    m_eOwner = eOwner;
    return InitFromTemplate(pTemplate, EUIType_ArenaLeagueItem);
}

bool CArenaLeagueRankBaseUI::DoDataExchange()
{
    BindCtrl(m_pRank, TAG_RANK);
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pPoints, TAG_POINTS);
    BindCtrl(m_pLineUp, TAG_LINE_UP);
    BindCtrl(m_pHighlight, TAG_HIGHLIGHT);
    BindCtrl(m_pPart1276, TAG_PART_1276);
    BindCtrl(m_pPart1277, TAG_PART_1277);
    return true;
}

bool CArenaLeagueRankBaseUI::DoEventAdd()
{
    return AddTouchEvent<CArenaLeagueRankBaseUI>(m_pLineUp, &CArenaLeagueRankBaseUI::OnBattleQueue);
}

// Forgets the player of the previous fill, so that a reused row cannot ask for someone else's
// line-up.
void CArenaLeagueRankBaseUI::ResetUIData()
{
    m_uPlayerId = 0;
    m_bHasPlayer = false;
    CUIToolHelper::ShowCtrl(m_pLineUp, false);
    CUIToolHelper::ShowCtrl(m_pHighlight, false);
}

// The rank counts from 0 and is shown from 1. The player's id is stored for OnBattleQueue, and the
// player's own row is highlighted.
void CArenaLeagueRankBaseUI::SetArenaRankData(int nRank, const ArenaRankBaseData& data)
{
    ResetUIData();
    CUIToolHelper::ShowCtrl(m_pRank, true);
    CUIToolHelper::ShowCtrl(m_pPoints, true);
    CUIToolHelper::ShowCtrl(m_pPart1276, true);
    CUIToolHelper::ShowCtrl(m_pPart1277, true);
    CUIToolHelper::SetCtrlText(m_pRank, std::to_string(nRank + 1));
    CUIToolHelper::SetCtrlText(m_pName, data.m_strName);
    CUIToolHelper::SetCtrlText(m_pPoints, std::to_string(data.m_nArenaPoint));
    m_uPlayerId = data.m_nPlayerId;
    m_bHasPlayer = true;
    const bool bOwn = ThePlayer() != nullptr && data.m_nPlayerId == ThePlayer()->GetPlayerId();
    CUIToolHelper::ShowCtrl(m_pHighlight, bOwn);
    // Another ranked player's line-up can be asked for from the ranking only.
    CUIToolHelper::ShowCtrl(m_pLineUp,
                            m_eOwner == EUIType_ArenaLeagueRankUI && !bOwn && data.m_nPlayerId != 0);
}

// Shows the parts again that SetArenaItem hides, as the row may have been a separator before. No
// player is stored, so OnBattleQueue stays without effect.
void CArenaLeagueRankBaseUI::SetArenaPromoteRankData(const ArenaPromoteRankBaseData& data)
{
    ResetUIData();
    CUIToolHelper::ShowCtrl(m_pRank, true);
    CUIToolHelper::ShowCtrl(m_pPoints, true);
    CUIToolHelper::ShowCtrl(m_pPart1276, true);
    CUIToolHelper::ShowCtrl(m_pPart1277, true);
    CUIToolHelper::SetCtrlText(m_pRank, std::to_string(data.m_nRank + 1));
    CUIToolHelper::SetCtrlText(m_pName, data.m_strName);
    CUIToolHelper::SetCtrlText(m_pPoints, std::to_string(data.m_nArenaPoint));
}

// Turns the row into a separator: only the highlighted name remains.
void CArenaLeagueRankBaseUI::SetArenaItem(const std::string& strName)
{
    CUIToolHelper::SetCtrlText(m_pName, strName);
    CUIToolHelper::ShowCtrl(m_pHighlight, true);
    CUIToolHelper::ShowCtrl(m_pRank, false);
    CUIToolHelper::ShowCtrl(m_pPoints, false);
    CUIToolHelper::ShowCtrl(m_pLineUp, false);
    CUIToolHelper::ShowCtrl(m_pPart1276, false);
    CUIToolHelper::ShowCtrl(m_pPart1277, false);
}

// The row has no pointer to its screen and looks it up by type; if the screen is not found,
// nothing scrolls.
void CArenaLeagueRankBaseUI::OnLocalTarget()
{
    if (CArenaLeaguePromoteUI* pPromote =
            CUIManager::FindScreen<CArenaLeaguePromoteUI>(EUIType_ArenaLeaguePromoteUI))
        pPromote->LocalTarget();
}

// Jumps to the first gap, waits, swells to 1.2 and settles at 1.1, jumps to the second gap, waits,
// then shrinks to 0.9 and ends at 1.0, about 2.6 seconds in all. Stopping earlier actions keeps
// two runs from using up the gaps together. The callbacks hold a bare pointer to the row, which
// must outlive the sequence.
void CArenaLeagueRankBaseUI::PlayAction()
{
    if (m_pRoot == nullptr)
        return;
    m_pRoot->stopAllActions();
    m_pRoot->runAction(engine::Sequence::create(
        engine::CallFunc::create([this] { OnLocalTarget(); }), engine::DelayTime::create(1.0f),
        engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.1f, 1.1f),
        engine::CallFunc::create([this] { OnLocalTarget(); }), engine::DelayTime::create(1.0f),
        engine::ScaleTo::create(0.2f, 0.9f), engine::ScaleTo::create(0.1f, 1.0f)));
}

void CArenaLeagueRankBaseUI::OnBattleQueue(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && m_bHasPlayer)
        CArenaSend::SendGetArenaRankBattleQueue(m_uPlayerId);
}
