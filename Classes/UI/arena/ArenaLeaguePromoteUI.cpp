/*
 * Plays the result of a race out of the old and new placings kept in the player's arena helper.
 * OnShowPanel resets the controls, shows the old arena and starts two independent sequences. If
 * the arena changed, the arena panel slides out, is refilled, slides back in and two texts follow,
 * each step started by the end callback of the one before. Meanwhile RefreshRankList fills the
 * list from a pool of rows, leaves invisible gaps where the player stands, and ShowFloatingRow
 * lays the player's own row over it. That row's animation calls back into LocalTarget, which jumps
 * the list from one gap to the next.
 */
#include "UI/arena/ArenaLeaguePromoteUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/arena/ArenaLeagueRankBaseUI.h"
#include "UI/arena/ArenaLeagueRankUI.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/ArenaHelper.h"
#include "battle/BaseAction.h"
#include "battle/CtrlActionMgr.h"
#include "core/LuaLogic.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/FriendHelper.h"
#include "tables/ArenaData.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/RankRewardData.h"
#include "tables/TableArenaData.h"
#include "tables/TableRankReward.h"

namespace
{
// Control tags of the screen's layout. DoDataExchange finds the controls by these numbers, so they
// must change together with the layout.
const int TAG_ARENA_PANEL = 6243;
const int TAG_TITLE = 1679;
const int TAG_LEAGUE_ICON = 1648;
const int TAG_ARENA_NAME = 1651;
const int TAG_PART_1680 = 1680;
const int TAG_RANK_REWARD = 1654;
const int TAG_BEST_PANEL = 6244;
const int TAG_TOP_RANK = 1673;
const int TAG_CUR_RANK = 1674;
const int TAG_RISE_PART = 1847;
const int TAG_RISE_TEXT = 1848;
const int TAG_REWARD = 1676;
const int TAG_REWARD_PARTS[3] = {1677, 1849, 1678};
const int TAG_CONFIRM = 1655;
const int TAG_PART_1660 = 1660;
const int TAG_PART_5078 = 5078;
const int TAG_LIST = 1972;
const int TAG_CHANGE_TEXT[4] = {7638, 7639, 7640, 7641};
const int TAG_IMPROVED = 9304;
const int TAG_NOT_IMPROVED = 9305;

// Ids of configuration texts, read through Text().
const int TEXT_TITLE = 168;
const int TEXT_PROMOTED = 169;
const int TEXT_DEMOTED = 170;
const int TEXT_PLACING = 131;
const int CTRL_ACTION_TEXT = 14;
const float MOVE_TIME = 1.0f;
const float MOVE_DELAY = 1.0f;

// Kinds of the ranking list by how the arena and the rank changed.
enum ERankKind
{
    RANK_KIND_ROSE = 1,     // same arena, better rank
    RANK_KIND_SAME = 2,     // same arena otherwise
    RANK_KIND_PROMOTED = 3, // a higher arena
    RANK_KIND_DEMOTED = 4,  // a lower arena
};

// Gives an empty string while the tables are absent. Without arguments the text is returned as it
// stands and never goes through the formatter.
std::string Text(int nId, const CFormatArgs& vecArgs = CFormatArgs())
{
    const std::string strFormat = Tables() != nullptr ? Tables()->GetConfigText(nId) : std::string();
    return vecArgs.empty() ? strFormat : CTextFormat::Format(strFormat, vecArgs);
}

// The distance the arena panel travels. Without the configuration it is 0, so the panel stays in
// place but the effects and their callbacks still run.
float DesignWidth()
{
    return Logic() != nullptr && Logic()->GetConfigMgr() != nullptr
               ? static_cast<float>(Logic()->GetConfigMgr()->GetInt(EConfig_DesignWidth))
               : 0.0f;
}

CArenaHelper* Arena()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetArenaHelper() : nullptr;
}
} // namespace

// The whole pool is created once and reused by every fill of the list; the row widgets themselves
// are only built later, by InitUI in RefreshRankList.
CArenaLeaguePromoteUI::CArenaLeaguePromoteUI()
{
    for (CArenaLeagueRankBaseUI*& pRow : m_pRows)
        pRow = new CArenaLeagueRankBaseUI();
}

CArenaLeaguePromoteUI::~CArenaLeaguePromoteUI()
{
    for (CArenaLeagueRankBaseUI*& pRow : m_pRows)
    {
        pRow->release();
        pRow = nullptr;
    }
    // The floating row's root is a child of this screen's root, not an item of the list, so it is
    // detached here before the row is released.
    if (m_pFloatingRow != nullptr)
    {
        if (m_pFloatingRow->GetRootWidget() != nullptr)
            m_pFloatingRow->GetRootWidget()->removeFromParent();
        m_pFloatingRow->release();
    }
}

engine::Widget* CArenaLeaguePromoteUI::GetArenaLeagueRankBaseUITemplate()
{
    // Both rankings draw their rows from the same row layout.
    return CArenaLeagueRankUI::GetArenaLeagueRankBaseUITemplate();
}

bool CArenaLeaguePromoteUI::DoDataExchange()
{
    // The two panels are bound before their children, because the child bindings search inside the
    // panel passed to them.
    BindCtrl(m_pArenaPanel, TAG_ARENA_PANEL);
    BindCtrl(m_pTitle, m_pArenaPanel, TAG_TITLE);
    BindCtrl(m_pLeagueIcon, m_pArenaPanel, TAG_LEAGUE_ICON);
    BindCtrl(m_pArenaName, m_pArenaPanel, TAG_ARENA_NAME);
    BindCtrl(m_pPart1680, m_pArenaPanel, TAG_PART_1680);
    BindCtrl(m_pRankReward, m_pArenaPanel, TAG_RANK_REWARD);
    BindCtrl(m_pBestPanel, TAG_BEST_PANEL);
    BindCtrl(m_pTopRank, m_pBestPanel, TAG_TOP_RANK);
    BindCtrl(m_pCurRank, m_pBestPanel, TAG_CUR_RANK);
    BindCtrl(m_pRisePart, m_pBestPanel, TAG_RISE_PART);
    BindCtrl(m_pRiseText, m_pBestPanel, TAG_RISE_TEXT);
    BindCtrl(m_pReward, m_pBestPanel, TAG_REWARD);
    for (int i = 0; i < 3; ++i)
        BindCtrl(m_pRewardParts[i], m_pBestPanel, TAG_REWARD_PARTS[i]);
    BindCtrl(m_pConfirm, TAG_CONFIRM);
    BindCtrl(m_pPart1660, TAG_PART_1660);
    BindCtrl(m_pPart5078, TAG_PART_5078);
    BindCtrl(m_pList, TAG_LIST);
    for (int i = 0; i < 4; ++i)
        BindCtrl(m_pChangeText[i], TAG_CHANGE_TEXT[i]);
    BindCtrl(m_pImproved, TAG_IMPROVED);
    BindCtrl(m_pNotImproved, TAG_NOT_IMPROVED);
    // The layout position is the panel's resting place. ResetUIData returns to it and both slides
    // are measured from it, so it must be read before anything moves the panel.
    if (m_pArenaPanel != nullptr)
        m_ptArenaPanel = m_pArenaPanel->getPosition();
    // The player cannot drag the list: the floating row fits the gap below it only at the
    // positions LocalTarget jumps to.
    if (m_pList != nullptr)
        m_pList->setTouchEnabled(false);
    return true;
}

bool CArenaLeaguePromoteUI::DoEventAdd()
{
    return AddTouchEvent<CArenaLeaguePromoteUI>(m_pConfirm, &CArenaLeaguePromoteUI::OnConfirm);
}

// Joins the arena's name with that of its stage. The result is empty if either record is missing,
// and the setters below then keep the control's present text.
std::string CArenaLeaguePromoteUI::ArenaName(int nArenaId) const
{
    const CArenaData* pArena = FindRecord<CArenaData>(TABLE_ARENA, nArenaId);
    const CFubenBase* pStage =
        pArena != nullptr ? FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pArena->GetStageId()) : nullptr;
    return pStage != nullptr ? pArena->GetName() + pStage->GetName() : std::string();
}

// Height of the shared row template, or 0 without one. LocalTarget multiplies it by item indexes.
float CArenaLeaguePromoteUI::RowHeight() const
{
    const engine::Widget* pTemplate = GetArenaLeagueRankBaseUITemplate();
    return pTemplate != nullptr ? pTemplate->getContentSize().height : 0.0f;
}

// Brings back the starting state, since the screen may be shown again after an earlier change left
// texts visible or a slide was cut short. It must run before OnShowPanel fills anything, as it
// hides the reward and best placing again.
void CArenaLeaguePromoteUI::ResetUIData()
{
    CUIToolHelper::ShowCtrl(m_pTitle, true);
    CUIToolHelper::ShowCtrl(m_pPart1680, true);
    CUIToolHelper::ShowCtrl(m_pRisePart, false);
    CUIToolHelper::ShowCtrl(m_pRiseText, false);
    CUIToolHelper::ShowCtrl(m_pPart1660, false);
    CUIToolHelper::ShowCtrl(m_pPart5078, false);
    CUIToolHelper::ShowCtrl(m_pImproved, false);
    CUIToolHelper::ShowCtrl(m_pNotImproved, false);
    CUIToolHelper::ShowCtrl(m_pReward, false);
    for (engine::Widget* pPart : m_pRewardParts)
        CUIToolHelper::ShowCtrl(pPart, false);
    CUIToolHelper::ShowCtrl(m_pBestPanel, false);
    for (engine::Widget* pText : m_pChangeText)
        CUIToolHelper::ShowCtrl(pText, false);
    if (m_pArenaPanel != nullptr)
        m_pArenaPanel->setPosition(m_ptArenaPanel);
}

void CArenaLeaguePromoteUI::SetTitleDes(const std::string& strText)
{
    CUIToolHelper::SetCtrlText(m_pTitle, strText);
}

void CArenaLeaguePromoteUI::SetArenaInfo(int nArenaId)
{
    const CArenaData* pArena = FindRecord<CArenaData>(TABLE_ARENA, nArenaId);
    if (pArena == nullptr)
        return;
    const CTableArenaData* pTable = Tables()->FindTable<CTableArenaData>(TABLE_ARENA);
    const std::string strIcon =
        pTable != nullptr ? pTable->GetArenaLeagueTypeIconByType(pArena->GetArenaLevel()) : std::string();
    if (m_pLeagueIcon != nullptr && !strIcon.empty() && Screens() != nullptr)
        Screens()->LoadCtrlTexture(m_pLeagueIcon, strIcon);
    const std::string strName = ArenaName(nArenaId);
    if (!strName.empty())
        CUIToolHelper::SetCtrlText(m_pArenaName, strName);
}

// Takes the amount from the rank reward record found for the arena's stage. A missing record shows
// 0, while a missing arena or table leaves the text alone.
void CArenaLeaguePromoteUI::SetGameArenaPoint(int nArenaId)
{
    const CArenaData* pArena = FindRecord<CArenaData>(TABLE_ARENA, nArenaId);
    const CTableRankReward* pTable =
        Tables() != nullptr ? Tables()->FindTable<CTableRankReward>(TABLE_RANK_REWARD) : nullptr;
    if (pArena == nullptr || pTable == nullptr)
        return;
    const CRankRewardData* pReward =
        FindRecord<CRankRewardData>(TABLE_RANK_REWARD, pTable->GetRewardId(pArena->GetStageId(), 1, 10, 2));
    CUIToolHelper::SetCtrlText(m_pRankReward, std::to_string(pReward != nullptr ? pReward->GetUnit() : 0));
}

// Ranks are stored from 0 and shown from 1, so a stored rank of 0 reads as 1.
void CArenaLeaguePromoteUI::SetTopRank(int nArenaId, int nRank)
{
    const std::string strName = ArenaName(nArenaId);
    if (!strName.empty())
        CUIToolHelper::SetCtrlText(m_pTopRank, Text(TEXT_PLACING, {strName, nRank + 1}));
}

void CArenaLeaguePromoteUI::SetCurRank(int nArenaId, int nRank)
{
    const std::string strName = ArenaName(nArenaId);
    if (!strName.empty())
        CUIToolHelper::SetCtrlText(m_pCurRank, Text(TEXT_PLACING, {strName, nRank + 1}));
}

void CArenaLeaguePromoteUI::SetChangeRank(int nPlaces)
{
    if (nPlaces > 0)
        CUIToolHelper::SetCtrlText(m_pRiseText, CTextFormat::Format("(%d   )", {nPlaces}));
}

// Amounts of 0 or less leave the reward and its parts hidden, as ResetUIData set them.
void CArenaLeaguePromoteUI::SetReward(int nAmount)
{
    if (nAmount <= 0)
        return;
    CUIToolHelper::SetCtrlText(m_pReward, std::to_string(nAmount));
    CUIToolHelper::ShowCtrl(m_pReward, true);
    for (engine::Widget* pPart : m_pRewardParts)
        CUIToolHelper::ShowCtrl(pPart, true);
}

void CArenaLeaguePromoteUI::ShowRankStatus(bool bImproved)
{
    CUIToolHelper::ShowCtrl(bImproved ? m_pImproved : m_pNotImproved, true);
}

void CArenaLeaguePromoteUI::OnShowPanel()
{
    const CArenaHelper* pArena = Arena();
    if (pArena == nullptr)
        return;
    // A larger arena id is a higher arena, and a smaller rank is a better one. The comparisons
    // below rest on both.
    const int nOld = pArena->m_nOldArenaId;
    const int nNew = pArena->m_nNewArenaId;
    const int nOldRank = pArena->m_nOldRank;
    const int nNewRank = pArena->m_nNewRank;
    const int nTop = pArena->m_nTopArenaId;
    const int nTopRank = pArena->m_nTopRank;
    ResetUIData();
    SetTitleDes(Text(TEXT_TITLE));
    // The old arena is shown first even when it changed; OnArenaOut puts in the new one while the
    // panel is off to the side.
    SetGameArenaPoint(nOld);
    SetArenaInfo(nOld);
    if (nOld != nNew)
        PlayArenaChange(nOld, nNew);
    // A better placing means a higher arena, or the same arena with a smaller rank. With a best of
    // arena 3, rank 5, a new rank 2 in arena 3 opens the panel, but rank 0 in arena 2 does not.
    // The top line shows the earlier best, the current line the new placing.
    if (nTop < nNew || (nNew == nTop && nNewRank < nTopRank))
    {
        SetTopRank(nTop, nTopRank);
        SetCurRank(nNew, nNewRank);
        SetChangeRank(pArena->m_nRankRise);
        SetReward(pArena->m_nReward);
        CUIToolHelper::ShowCtrl(m_pBestPanel, true);
    }
    RefreshRankList();
    // Ranks count only within one arena: a promotion is an improvement whatever the new rank, and
    // an unchanged rank is not.
    ShowRankStatus(nOld < nNew || (nOld == nNew && nNewRank < nOldRank));
}

void CArenaLeaguePromoteUI::OnHidePanel()
{
    // The id is cleared before the effect is stopped, so a callback arriving for it no longer
    // matches m_nMoveId and cannot start the next step.
    const int nId = m_nMoveId;
    m_nMoveId = 0;
    if (nId != 0)
        StopEffectEvent(nId);
}

void CArenaLeaguePromoteUI::PlayArenaChange(int nOld, int nNew)
{
    if (m_pArenaPanel == nullptr)
        return;
    // The sign gives the side of the exit: -1 is left for a promotion, 1 is right for a demotion.
    // With a resting x of 100 and a width of 640, a promotion slides out to -540 and comes back in
    // from 740.
    m_nChangeDir = nOld < nNew ? -1 : 1;
    m_nNewArena = nNew;
    const engine::Vec2 ptOut(m_ptArenaPanel.x + m_nChangeDir * DesignWidth(), m_ptArenaPanel.y);
    m_nMoveId = PlayEffectEvent(new CMoveEffect(m_pArenaPanel, m_ptArenaPanel, ptOut, MOVE_TIME, this,
                                                &CArenaLeaguePromoteUI::OnArenaOut, MOVE_DELAY, false));
}

// Refills the panel between the two slides. The effect is reported as ended even when its id is
// outdated, but only the current move may go on.
void CArenaLeaguePromoteUI::OnArenaOut(int nId)
{
    OnEffectEventEnd(nId);
    if (nId != m_nMoveId || m_pArenaPanel == nullptr)
        return;
    const bool bPromoted = m_nChangeDir < 0;
    SetTitleDes(Text(bPromoted ? TEXT_PROMOTED : TEXT_DEMOTED));
    SetGameArenaPoint(m_nNewArena);
    SetArenaInfo(m_nNewArena);
    // Subtracting the direction places the panel on the side opposite its exit, so both slides run
    // the same way.
    const engine::Vec2 ptIn(m_ptArenaPanel.x - m_nChangeDir * DesignWidth(), m_ptArenaPanel.y);
    m_pArenaPanel->setPosition(ptIn);
    m_nMoveId = PlayEffectEvent(new CMoveEffect(m_pArenaPanel, ptIn, m_ptArenaPanel, MOVE_TIME, this,
                                                &CArenaLeaguePromoteUI::OnArenaIn, 0.0f, false));
}

void CArenaLeaguePromoteUI::OnArenaIn(int nId)
{
    OnEffectEventEnd(nId);
    if (nId != m_nMoveId)
        return;
    // No slide is left for OnHidePanel to stop.
    m_nMoveId = 0;
    // Texts 0 and 1 belong to a promotion, 2 and 3 to a demotion. The first of the pair is shown
    // here, the second by OnFirstTextEnd.
    engine::Widget* pFirst = m_pChangeText[m_nChangeDir < 0 ? 0 : 2];
    CUIToolHelper::ShowCtrl(pFirst, true);
    CCtrlActionMgr* pActions = Logic() != nullptr ? Logic()->GetCtrlActionMgr() : nullptr;
    CBaseAction* pAction =
        pActions != nullptr && pFirst != nullptr ? pActions->AddAction(pFirst, CTRL_ACTION_TEXT) : nullptr;
    if (pAction != nullptr)
        pAction->RegisterCallBack(this, &CArenaLeaguePromoteUI::OnFirstTextEnd);
    // An action that cannot start ends at once.
    if (PlayEffectEvent(pAction) == 0)
        OnFirstTextEnd(0);
}

// Reached from the first text's action, or directly with id 0 when that action did not start, so
// the second text appears either way. Its action has no callback and ends the sequence.
void CArenaLeaguePromoteUI::OnFirstTextEnd(int nId)
{
    OnEffectEventEnd(nId);
    engine::Widget* pSecond = m_pChangeText[m_nChangeDir < 0 ? 1 : 3];
    CUIToolHelper::ShowCtrl(pSecond, true);
    CCtrlActionMgr* pActions = Logic() != nullptr ? Logic()->GetCtrlActionMgr() : nullptr;
    if (pActions != nullptr && pSecond != nullptr)
        PlayEffectEvent(pActions->AddAction(pSecond, CTRL_ACTION_TEXT));
}

// Builds the list from the promotion ranking. Each entry of the player becomes an invisible item
// whose index is remembered, and the other entries become visible rows.
void CArenaLeaguePromoteUI::RefreshRankList()
{
    CArenaHelper* pArena = Arena();
    CPlayer* pPlayer = ThePlayer();
    if (pArena == nullptr || pPlayer == nullptr || m_pList == nullptr)
        return;
    const int nOld = pArena->m_nOldArenaId;
    const int nNew = pArena->m_nNewArenaId;
    const int nOldRank = pArena->m_nOldRank;
    // Demotion is what remains once the other cases are ruled out. In an unchanged arena, going
    // from rank 4 to 2 is ROSE, while going from 4 to 7 or staying at 4 is SAME.
    int nKind = RANK_KIND_DEMOTED;
    if (nOld == nNew)
        nKind = pArena->m_nNewRank < nOldRank ? RANK_KIND_ROSE : RANK_KIND_SAME;
    else if (nOld < nNew)
        nKind = RANK_KIND_PROMOTED;

    // Only the first call builds a row's widget; later ones return at once.
    for (CArenaLeagueRankBaseUI* pRow : m_pRows)
        pRow->InitUI(EUIType_ArenaLeaguePromoteUI);
    // The rows hold their own references to their widgets, so emptying the list leaves them usable
    // for this fill. The gaps and the scroll step start afresh with it.
    m_pList->removeAllItems();
    m_vecPlaceholder.clear();
    m_nScrollStep = 0;
    int nItem = 0;
    // The next free row as an item of the list; null once all are used.
    auto NextRow = [&]() -> CArenaLeagueRankBaseUI*
    {
        while (nItem < ROW_COUNT)
        {
            CArenaLeagueRankBaseUI* pRow = m_pRows[nItem++];
            if (pRow->GetRootWidget() != nullptr)
                return pRow;
        }
        return nullptr;
    };
    // Adds an invisible row that keeps a place open and returns its index in the list, or -1 when
    // the pool is used up.
    auto AddInvisible = [&]() -> int
    {
        CArenaLeagueRankBaseUI* pRow = NextRow();
        if (pRow == nullptr)
            return -1;
        pRow->ResetUIData();
        pRow->GetRootWidget()->setVisible(false);
        m_pList->pushBackCustomItem(pRow->GetRootWidget());
        return static_cast<int>(m_pList->getItems().size()) - 1;
    };

    std::vector<ArenaPromoteRankBaseData>& vRows = pArena->GetPromoteRankData();
    // One entry may take two rows of the pool, as rank 0 adds a spacer or separator before its own
    // row. Ranks 0 and 1 followed by the player thus give spacer 0, rows 1 and 2, and gap 3.
    for (size_t i = 0; i < vRows.size() && nItem < ROW_COUNT; ++i)
    {
        ArenaPromoteRankBaseData& row = vRows[i];
        if (row.m_nRank == 0)
        {
            // Rank 0 starts an arena's ranking. At the top it only needs a spacer; further down it
            // starts a second arena and gets a separator with a name.
            if (i == 0)
            {
                AddInvisible();
            }
            else if (CArenaLeagueRankBaseUI* pSep = NextRow())
            {
                pSep->GetRootWidget()->setVisible(true);
                pSep->SetArenaItem(ArenaName(nOld));
                m_pList->pushBackCustomItem(pSep->GetRootWidget());
            }
        }
        if (row.m_nPlayerId == pPlayer->GetPlayerId())
        {
            const int nIndex = AddInvisible();
            if (nIndex < 0)
                break;
            // The gaps are kept in the order the scroll visits them. With gaps at items 3 and 9, a
            // rise stores 9, 3 and travels up the list; otherwise 3, 9 travels down.
            if (nKind == RANK_KIND_ROSE || nKind == RANK_KIND_PROMOTED)
                m_vecPlaceholder.insert(m_vecPlaceholder.begin(), nIndex);
            else
                m_vecPlaceholder.push_back(nIndex);
            continue;
        }
        // Closes the hole the player left at the old rank: with an old rank of 4, the entry ranked
        // 5 becomes 4 and is shown as 5.
        if (nKind == RANK_KIND_SAME && row.m_nRank > nOldRank)
            row.m_nRank -= 1;
        CArenaLeagueRankBaseUI* pRow = NextRow();
        if (pRow == nullptr)
            break;
        pRow->GetRootWidget()->setVisible(true);
        pRow->SetArenaPromoteRankData(row);
        m_pList->pushBackCustomItem(pRow->GetRootWidget());
    }
    if (pArena->m_bExtraRow != 0)
        AddInvisible();
    // The list is laid out before the floating row starts, because LocalTarget reads the height of
    // its inner container.
    m_pList->refreshView();
    ShowFloatingRow();
}

void CArenaLeaguePromoteUI::ShowFloatingRow()
{
    CArenaHelper* pArena = Arena();
    CPlayer* pPlayer = ThePlayer();
    if (pArena == nullptr || pPlayer == nullptr || m_pList == nullptr || m_pRoot == nullptr)
        return;
    // Created on the first show and kept for later ones. The centred anchor makes the scaling in
    // PlayAction grow evenly to all sides, which is why half the width is added to x.
    if (m_pFloatingRow == nullptr)
    {
        m_pFloatingRow = new CArenaLeagueRankBaseUI();
        if (!m_pFloatingRow->InitUI(EUIType_ArenaLeaguePromoteUI) ||
            m_pFloatingRow->GetRootWidget() == nullptr)
            return;
        engine::Widget* pFloat = m_pFloatingRow->GetRootWidget();
        const engine::Size size = pFloat->getContentSize();
        pFloat->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pFloat->setPosition(engine::Vec2(m_pList->getPositionX() + size.width * 0.5f,
                                         m_pList->getPositionY() + size.height * 1.5f));
        m_pRoot->addChild(pFloat);
    }
    // If building the row failed on an earlier show, the object exists without a widget and
    // nothing can be shown.
    if (m_pFloatingRow->GetRootWidget() == nullptr)
        return;
    // The row carries the new rank from the start; only the list beneath it moves from the old
    // place to the new one.
    ArenaPromoteRankBaseData self;
    self.m_nRank = pArena->m_nNewRank;
    self.m_strName = pPlayer->GetRoleName();
    self.m_nArenaPoint = pArena->m_nArenaPoint;
    self.m_nPlayerId = pPlayer->GetPlayerId();
    // An animation cut short may have left another scale. The highlight has to follow the data,
    // since SetArenaPromoteRankData hides it.
    m_pFloatingRow->GetRootWidget()->setScale(1.0f);
    m_pFloatingRow->SetArenaPromoteRankData(self);
    CUIToolHelper::ShowCtrl(m_pFloatingRow->GetHighlight(), true);
    m_pFloatingRow->PlayAction();
}

// Each call uses up one gap, and calls after the last one do nothing. The animation calls it
// twice, once for each place of the player.
void CArenaLeaguePromoteUI::LocalTarget()
{
    const int nCount = static_cast<int>(m_vecPlaceholder.size());
    if (m_pList == nullptr || m_nScrollStep < 0 || m_nScrollStep >= nCount)
        return;
    const float fRow = RowHeight();
    const float fInner = m_pList->getInnerContainerSize().height;
    const float fView = m_pList->getContentSize().height;
    float fPercent = 0.0f;
    if (fInner > fView)
    {
        // Puts the middle of the gap in the middle of the view, counting items of equal height
        // without spacing. With rows of 50, a view of 300 and an inner height of 1000, item 9
        // gives (450 + 25 - 150) / 700, about 46 percent. Item 19 would give about 118 and is held
        // at 100.
        fPercent =
            (m_vecPlaceholder[m_nScrollStep] * fRow + fRow * 0.5f - fView * 0.5f) / (fInner - fView) * 100.0f;
        if (fPercent > 100.0f)
            fPercent = 100.0f;
    }
    // The engine's list has no timed scroll: every step jumps.
    m_pList->jumpToPercentVertical(fPercent);
    ++m_nScrollStep;
}

void CArenaLeaguePromoteUI::OnConfirm(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || pPlayer == nullptr)
        return;
    CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
    // A friend who helped in the fight is dealt with first, and this press then goes no further.
    if (pFriends != nullptr && pFriends->GetHelpedFightFriend() != 0)
    {
        pFriends->HintFriendProcess();
        return;
    }
    // The ranking call comes before the Lua function that finishes the fight, which gets the
    // current stage from the player's dynamic data.
    pPlayer->GetArenaHelper()->GetArenaRank();
    if (Logic() != nullptr && Logic()->GetLuaLogic() != nullptr)
        Logic()->GetLuaLogic()->ExeLuaFunction(
            "Fight_Finish", pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_CUR_FUBEN));
}
