/*
 * Displays one page of a league's ranking and turns taps and swipes into requests for other pages
 * and leagues. SetLeaguePage stores the league and page first, then ShowLeagueInfo reads them to
 * fill the header, the list, the player's own numbers and the next league's preview. The row
 * objects are made once in the constructor and refilled for each page, and their widgets come from
 * one template shared through a static pointer. Paging and league changes only send a request; the
 * contents stay as they are until ShowLeagueInfo runs again.
 */
#include "UI/arena/ArenaLeagueRankUI.h"

#include <string>

#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

#include "UI/arena/ArenaLeagueRankBaseUI.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/ArenaHelper.h"
#include "arena/ArenaSend.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"
#include "shop/ShopHelper.h"
#include "shop/ShopSend.h"
#include "social/FriendHelper.h"
#include "social/FriendSend.h"
#include "tables/ArenaData.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/RankRewardData.h"
#include "tables/TableArenaData.h"
#include "tables/TableRankReward.h"

namespace
{
const int TAG_LEAGUE_SCROLL = 9349;
const int TAG_LIST = 1261;
const int TAG_ICON = 1263;
const int TAG_BACK = 1870;
const int TAG_NAME = 1264;
const int TAG_RANGE = 1265;
const int TAG_PROMOTE = 1267;
const int TAG_NEXT_PANEL = 6294;
const int TAG_NEXT_NAME = 5207;
const int TAG_NEXT_ICON = 5208;
const int TAG_NEXT_UNIT = 5209;
const int TAG_NEXT_CREDIT = 5211;
const int TAG_POINTS = 5121;
const int TAG_COUPONS = 5119;
const int TAG_ENTRIES = 5113;
const int TAG_THEW = 5111;
const int TAG_UNIT = 5300;
const int TAG_CREDIT = 5298;
const int TAG_PREV_PAGE = 9124;
const int TAG_NEXT_PAGE = 9125;
const int TAG_SHOP = 5117;
const int TAG_LEAGUE = 5116;
const int TAG_RACE = 5114;
const int TAG_PREV_LEAGUE = 7686;
const int TAG_NEXT_LEAGUE = 7687;

// A row of rank 99 is a player without a rank.
const int RANK_NONE = 99;
const int COUPON_SHOP = 2;
const int SHOP_ENTRY_LEAGUE = 3;
const float BOUNCE_DISTANCE = 25.0f;
const float EVENT_INTERVAL = 2.0f;

CArenaHelper* Arena()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetArenaHelper() : nullptr;
}

// Looks up the reward id for a stage first, then the record for that id. The result can be null
// when a table or record is missing, and both callers then show 0.
const CRankRewardData* RankReward(int nStageId)
{
    const CTableRankReward* pTable =
        Tables() != nullptr ? Tables()->FindTable<CTableRankReward>(TABLE_RANK_REWARD) : nullptr;
    if (pTable == nullptr)
        return nullptr;
    return FindRecord<CRankRewardData>(TABLE_RANK_REWARD, pTable->GetRewardId(nStageId, 1, 10, 2));
}

// Gives an empty string when the table is not loaded; LoadIcon skips an empty name, so the icon
// already on the widget stays.
std::string LeagueIcon(int nType)
{
    const CTableArenaData* pTable =
        Tables() != nullptr ? Tables()->FindTable<CTableArenaData>(TABLE_ARENA) : nullptr;
    return pTable != nullptr ? pTable->GetArenaLeagueTypeIconByType(nType) : std::string();
}

void LoadIcon(engine::Widget* pIcon, const std::string& strFile)
{
    if (pIcon != nullptr && Screens() != nullptr && !strFile.empty())
        Screens()->LoadCtrlTexture(pIcon, strFile);
}
} // namespace

engine::Layout* CArenaLeagueRankUI::m_pArenaLeagueRankBaseUITemplate = nullptr;

// Only the row objects are made here. Their widgets are cloned later by InitUI, so GetRootWidget
// can still be null on a row that exists. The reference that comes with new is given up in the
// destructor.
CArenaLeagueRankUI::CArenaLeagueRankUI()
{
    for (CArenaLeagueRankBaseUI*& pRow : m_pRows)
        pRow = new CArenaLeagueRankBaseUI();
}

CArenaLeagueRankUI::~CArenaLeagueRankUI()
{
    for (CArenaLeagueRankBaseUI*& pRow : m_pRows)
    {
        pRow->release();
        pRow = nullptr;
    }
    // The card exists only if DoDataExchange found the icon widget. ReleaseUI has to come first,
    // as release may destroy the object.
    if (m_pIconCard != nullptr)
    {
        m_pIconCard->ReleaseUI();
        m_pIconCard->release();
    }
}

// The retain keeps the template alive between uses and is paired with the release in
// ReleaseTemplate. If creation fails, the pointer stays null and the next call tries again, so
// callers must accept null.
engine::Widget* CArenaLeagueRankUI::GetArenaLeagueRankBaseUITemplate()
{
    if (m_pArenaLeagueRankBaseUITemplate == nullptr && Screens() != nullptr)
    {
        m_pArenaLeagueRankBaseUITemplate = Screens()->CreateWidget(EUIType_ArenaLeagueItem);
        if (m_pArenaLeagueRankBaseUITemplate != nullptr)
            m_pArenaLeagueRankBaseUITemplate->retain();
    }
    return m_pArenaLeagueRankBaseUITemplate;
}

// Clearing the pointer makes the next request build a new template instead of handing out a
// released one.
void CArenaLeagueRankUI::ReleaseTemplate()
{
    if (m_pArenaLeagueRankBaseUITemplate != nullptr)
        m_pArenaLeagueRankBaseUITemplate->release();
    m_pArenaLeagueRankBaseUITemplate = nullptr;
}

// The order matters: the scroll view is bound first because most controls are looked up inside it,
// and the next-league panel comes before its four children. The shop, league, race and previous
// and next league buttons are bound without a parent argument.
bool CArenaLeagueRankUI::DoDataExchange()
{
    BindCtrl(m_pLeagueScroll, TAG_LEAGUE_SCROLL);
    engine::Widget* pIn = m_pLeagueScroll;
    BindCtrl(m_pList, pIn, TAG_LIST);
    BindCtrl(m_pIcon, pIn, TAG_ICON);
    BindCtrl(m_pBack, pIn, TAG_BACK);
    BindCtrl(m_pName, pIn, TAG_NAME);
    BindCtrl(m_pRange, pIn, TAG_RANGE);
    BindCtrl(m_pPromote, pIn, TAG_PROMOTE);
    BindCtrl(m_pNextPanel, pIn, TAG_NEXT_PANEL);
    BindCtrl(m_pNextName, m_pNextPanel, TAG_NEXT_NAME);
    BindCtrl(m_pNextIcon, m_pNextPanel, TAG_NEXT_ICON);
    BindCtrl(m_pNextUnit, m_pNextPanel, TAG_NEXT_UNIT);
    BindCtrl(m_pNextCredit, m_pNextPanel, TAG_NEXT_CREDIT);
    BindCtrl(m_pPoints, pIn, TAG_POINTS);
    BindCtrl(m_pCoupons, pIn, TAG_COUPONS);
    BindCtrl(m_pEntries, pIn, TAG_ENTRIES);
    BindCtrl(m_pThew, pIn, TAG_THEW);
    BindCtrl(m_pUnit, pIn, TAG_UNIT);
    BindCtrl(m_pCredit, pIn, TAG_CREDIT);
    BindCtrl(m_pPrevPage, pIn, TAG_PREV_PAGE);
    BindCtrl(m_pNextPage, pIn, TAG_NEXT_PAGE);
    BindCtrl(m_pShop, TAG_SHOP);
    BindCtrl(m_pLeague, TAG_LEAGUE);
    BindCtrl(m_pRace, TAG_RACE);
    BindCtrl(m_pPrevLeague, TAG_PREV_LEAGUE);
    BindCtrl(m_pNextLeague, TAG_NEXT_LEAGUE);
    // Bouncing must be on, because OnLeagueScroll reacts only to the left and right bounce events.
    if (m_pLeagueScroll != nullptr)
    {
        m_pLeagueScroll->setDirection(engine::ScrollView::Direction::HORIZONTAL);
        m_pLeagueScroll->setBounceEnabled(true);
        m_pLeagueScroll->setUserBounceEnabled(true);
        m_pLeagueScroll->setUserBounceDistance(engine::Vec2(BOUNCE_DISTANCE, BOUNCE_DISTANCE));
        m_pLeagueScroll->setEventInterval(EVENT_INTERVAL);
    }
    // Created once, even if binding runs again, and hidden from the start so that the league icon
    // beneath it is visible.
    if (m_pIcon != nullptr && m_pIconCard == nullptr)
    {
        m_pIconCard = CCardUI::CreateInHolder(m_pIcon, ECardUIType_CardHead);
        if (m_pIconCard != nullptr && m_pIconCard->GetRoot() != nullptr)
            m_pIconCard->GetRoot()->setVisible(false);
    }
    return true;
}

bool CArenaLeagueRankUI::DoEventAdd()
{
    // The listener captures this, so the screen must outlive the scroll view's use of it. The
    // event is passed on as an int because the handler is declared that way.
    if (m_pLeagueScroll != nullptr)
        m_pLeagueScroll->addEventListener([this](engine::Ref* pSender, engine::ScrollviewEventType eType)
                                          { OnLeagueScroll(pSender, static_cast<int>(eType)); });
    return AddTouchEvents<CArenaLeagueRankUI>({{m_pBack, &CArenaLeagueRankUI::OnBack},
                                               {m_pLeague, &CArenaLeagueRankUI::OnLeague},
                                               {m_pShop, &CArenaLeagueRankUI::OnShop},
                                               {m_pRace, &CArenaLeagueRankUI::OnRace},
                                               {m_pPrevPage, &CArenaLeagueRankUI::OnPrevPage},
                                               {m_pNextPage, &CArenaLeagueRankUI::OnNextPage},
                                               {m_pPrevLeague, &CArenaLeagueRankUI::OnPrevLeague},
                                               {m_pNextLeague, &CArenaLeagueRankUI::OnNextLeague}});
}

// Returns to the values of a new object, so a hidden screen keeps no league or page. SetLeaguePage
// must therefore be called again before the next ShowLeagueInfo.
void CArenaLeagueRankUI::OnHidePanel()
{
    m_nMyRankIndex = 0;
    m_nLeagueId = 0;
    m_nPage = 1;
    m_nPageCount = 1;
}

void CArenaLeagueRankUI::SetLeaguePage(int nLeagueId, int nPage, int nPageCount)
{
    m_nLeagueId = nLeagueId;
    m_nPage = nPage;
    m_nPageCount = nPageCount;
}

// An unknown league id leaves the header texts as they were, but the list, the player's numbers
// and the next-league panel are still refreshed.
void CArenaLeagueRankUI::ShowLeagueInfo()
{
    if (const CArenaData* pArena = FindRecord<CArenaData>(TABLE_ARENA, m_nLeagueId))
        SetArenaInfo(*pArena);
    RefreshArenaRankList();
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer != nullptr)
    {
        const CDynamicData* pData = pPlayer->GetDynamicData();
        CUIToolHelper::SetCtrlText(m_pPoints, std::to_string(pPlayer->GetArenaHelper()->m_nArenaPoint));
        CUIToolHelper::SetCtrlText(m_pCoupons, std::to_string(pData->GetSlot(CDynamicData::SLOT_COUPON)));
        const int nDay = Logic() != nullptr && Logic()->GetConfigMgr() != nullptr
                             ? Logic()->GetConfigMgr()->GetInt(EConfig_ArenaEntriesDay)
                             : 0;
        // The slot counts races already used, so the text is the daily limit minus that count: a
        // limit of 5 with 2 used shows 3.
        CUIToolHelper::SetCtrlText(m_pEntries,
                                   std::to_string(nDay - pData->GetSlot(CDynamicData::SLOT_ARENA_ENTRIES)));
    }
    // League ids are taken to be consecutive: league 3 previews league 4.
    SetNextLeagueInfo(m_nLeagueId + 1);
}

// A missing stage record leaves the name and the m_pThew text untouched, while a missing reward
// record writes 0 over the old figures.
void CArenaLeagueRankUI::SetArenaInfo(const CArenaData& arena)
{
    if (const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, arena.GetStageId()))
    {
        CUIToolHelper::SetCtrlText(m_pName, arena.GetName() + pStage->GetName());
        if (m_pIconCard != nullptr && m_pIconCard->GetRoot() != nullptr)
            m_pIconCard->GetRoot()->setVisible(false);
        CUIToolHelper::SetCtrlText(m_pThew, std::to_string(pStage->GetThew()));
    }
    LoadIcon(m_pIcon, LeagueIcon(arena.GetArenaLevel()));
    const CRankRewardData* pReward = RankReward(arena.GetStageId());
    CUIToolHelper::SetCtrlText(m_pUnit, std::to_string(pReward != nullptr ? pReward->GetUnit() : 0));
    CUIToolHelper::SetCtrlText(m_pCredit, std::to_string(pReward != nullptr ? pReward->GetCredit() : 0));
    CUIToolHelper::SetCtrlText(m_pRange, std::to_string(arena.GetLowerLimit()) + " - " +
                                             std::to_string(arena.GetUpperLimit()));
    CUIToolHelper::SetCtrlText(m_pPromote, std::to_string(arena.GetPromoteAwards()));
}

void CArenaLeagueRankUI::SetNextLeagueInfo(int nLeagueId)
{
    const CArenaData* pNext = FindRecord<CArenaData>(TABLE_ARENA, nLeagueId);
    // The highest league has no successor in the table, so the panel is hidden instead of keeping
    // an earlier league's preview.
    if (pNext == nullptr)
    {
        CUIToolHelper::ShowCtrl(m_pNextPanel, false);
        return;
    }
    if (const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pNext->GetStageId()))
        CUIToolHelper::SetCtrlText(m_pNextName, pNext->GetName() + pStage->GetName());
    LoadIcon(m_pNextIcon, LeagueIcon(pNext->GetArenaLevel()));
    const CRankRewardData* pReward = RankReward(pNext->GetStageId());
    CUIToolHelper::SetCtrlText(m_pNextUnit, std::to_string(pReward != nullptr ? pReward->GetUnit() : 0));
    CUIToolHelper::SetCtrlText(m_pNextCredit, std::to_string(pReward != nullptr ? pReward->GetCredit() : 0));
    CUIToolHelper::ShowCtrl(m_pNextPanel, true);
}

// Refills the fixed set of rows from the arena helper's data and puts them back into the list. It
// also notes the index of the player's row, which LocalTarget uses to scroll.
void CArenaLeagueRankUI::RefreshArenaRankList()
{
    CPlayer* pPlayer = ThePlayer();
    CArenaHelper* pArena = Arena();
    if (pPlayer == nullptr || pArena == nullptr || m_pList == nullptr)
        return;
    for (CArenaLeagueRankBaseUI* pRow : m_pRows)
        pRow->InitUI(EUIType_ArenaLeagueRankUI);
    // The same row widgets are pushed again below, so they have to leave the list first.
    m_pList->removeAllItems();
    m_pList->jumpToTop();
    bool bOwn = false;
    const std::vector<ArenaRankBaseData>& vRows = pArena->GetArenaRankData();
    // Entries beyond ROW_COUNT are dropped, as there are only that many row objects: a reply of 12
    // shows the first 10.
    for (int i = 0; i < static_cast<int>(vRows.size()) && i < ROW_COUNT; ++i)
    {
        CArenaLeagueRankBaseUI* pRow = m_pRows[i];
        // InitUI gives no widget when the template is missing; such a row cannot be filled or
        // added.
        if (pRow->GetRootWidget() == nullptr)
            continue;
        const ArenaRankBaseData& row = vRows[i];
        // A player with 0 points takes the first unranked entry, unless an earlier row was already
        // theirs. With ranks 1, 2, 99, 99 the third row shows the player's own name and id, and
        // the fourth shows its own data because bOwn is now set.
        if (row.m_nRank == RANK_NONE && !bOwn && pArena->m_nArenaPoint == 0)
        {
            ArenaRankBaseData self;
            self.m_nPlayerId = pPlayer->GetPlayerId();
            self.m_nArenaPoint = 0;
            self.m_strName = pPlayer->GetRoleName();
            pRow->SetArenaRankData(RANK_NONE, self);
            m_nMyRankIndex = i;
            bOwn = true;
        }
        else
        {
            pRow->SetArenaRankData(row.m_nRank, row);
            if (row.m_nPlayerId == pPlayer->GetPlayerId())
            {
                m_nMyRankIndex = i;
                bOwn = true;
            }
        }
        m_pList->pushBackCustomItem(pRow->GetRootWidget());
    }
    // Comes last because the scroll position depends on the height of the filled list.
    LocalTarget();
}

// Scrolls so that the middle of the player's row meets the middle of the visible area.
void CArenaLeagueRankUI::LocalTarget()
{
    if (m_pList == nullptr)
        return;
    // The items have only just been pushed; the layout must be brought up to date before the inner
    // height is read.
    m_pList->refreshView();
    const engine::Widget* pTemplate = GetArenaLeagueRankBaseUITemplate();
    const float fRow = pTemplate != nullptr ? pTemplate->getContentSize().height : 0.0f;
    const int nInner = static_cast<int>(m_pList->getInnerContainerSize().height);
    const int nOwn = static_cast<int>(m_pList->getContentSize().height);
    const int nDiff = nInner - nOwn;
    // When everything fits there is nothing to scroll, and a difference of 0 would be a division
    // by zero below.
    if (nDiff <= 0)
    {
        m_pList->jumpToPercentVertical(0.0f);
        return;
    }
    // With rows 60 high, an inner height of 600 and a view of 300, index 5 has its middle at 330;
    // less 150 that is 180, and 180 of 300 gives 60 percent. Index 9 comes to 140 percent and is
    // cut to 100, the end of the list.
    float fPercent = ((m_nMyRankIndex * fRow + fRow * 0.5f) - nOwn * 0.5f) / nDiff * 100.0f;
    if (fPercent > 100.0f)
        fPercent = 100.0f;
    m_pList->jumpToPercentVertical(fPercent);
}

// A league id that is not in the table sends nothing.
void CArenaLeagueRankUI::AskPage(int nLeagueId, int nPage)
{
    if (FindRecord<CArenaData>(TABLE_ARENA, nLeagueId) != nullptr)
        CArenaSend::SendGetArenaRankData(nLeagueId, nPage);
}

// The table check is what stops the league buttons and swipes at both ends. m_nLeagueId is not
// changed here but by SetLeaguePage, so two quick taps on next from league 3 both ask for league
// 4. The request carries page 0, while the screen's own count goes back to 1.
void CArenaLeagueRankUI::GoLeague(int nLeagueId)
{
    if (FindRecord<CArenaData>(TABLE_ARENA, nLeagueId) == nullptr)
        return;
    m_nPage = 1;
    CArenaSend::SendGetArenaRankData(nLeagueId, 0);
}

void CArenaLeagueRankUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_MainSecondaryUI);
}

void CArenaLeagueRankUI::OnLeague(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_ArenaLeagueUI);
}

void CArenaLeagueRankUI::OnShop(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Logic() == nullptr || Logic()->GetShopHelper() == nullptr)
        return;
    // The entry and the goods request are both set off before the shop is shown, so the shop opens
    // knowing where the player came from.
    Logic()->GetShopHelper()->SetShopEntry(SHOP_ENTRY_LEAGUE);
    CShopSend::RequestFlushGood(false, static_cast<EShopType>(COUPON_SHOP));
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_ShopUI);
}

// Starts a race in the player's own arena, m_nArenaId, not in the league being viewed. Each check
// ends the attempt, and the friend request goes out only after all have passed.
void CArenaLeagueRankUI::OnRace(engine::Ref*, engine::TouchEventType eType)
{
    CArenaHelper* pArena = Arena();
    if (!IsTouchEnded(eType) || pArena == nullptr || Logic() == nullptr)
        return;
    const CBattleQueueHelper* pQueues = Logic()->GetBattleQueueHelper();
    // A missing queue helper is treated like an empty line-up, so the player gets the same prompt.
    if (pQueues == nullptr || pQueues->GetBattleQueueSize(pQueues->GetNowBattleQueueIndex()) == 0)
    {
        if (Logic()->GetPromptHelper() != nullptr)
            Logic()->GetPromptHelper()->PromptInfo(EPrompt_LineUpEmpty);
        return;
    }
    if (!pArena->EnterAreanCheck())
        return;
    const CArenaData* pRow = FindRecord<CArenaData>(TABLE_ARENA, pArena->m_nArenaId);
    CFriendHelper* pFriends = Logic()->GetFriendHelper();
    if (pRow == nullptr || pFriends == nullptr)
        return;
    // The stage id is stored before the request is sent, so it is in place for whatever follows
    // the reply.
    pFriends->SetFuBenId(pRow->GetStageId());
    if (GameNet() != nullptr && GameNet()->GetFriendSend() != nullptr)
        GameNet()->GetFriendSend()->SendFriendHelpFight();
}

// The page number moves at once, without waiting for the reply, and never drops below 1.
void CArenaLeagueRankUI::OnPrevPage(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || m_nPage <= 1)
        return;
    --m_nPage;
    AskPage(m_nLeagueId, m_nPage);
}

void CArenaLeagueRankUI::OnNextPage(engine::Ref*, engine::TouchEventType eType)
{
    // From page 1 of 3, two quick taps ask for pages 2 and 3, and a third is ignored. A
    // single-page league never sends a request from here.
    if (!IsTouchEnded(eType) || m_nPage >= m_nPageCount)
        return;
    ++m_nPage;
    AskPage(m_nLeagueId, m_nPage);
}

void CArenaLeagueRankUI::OnPrevLeague(engine::Ref*, engine::TouchEventType eType)
{
    // No lower bound is needed here: GoLeague ignores an id without a table record.
    if (IsTouchEnded(eType))
        GoLeague(m_nLeagueId - 1);
}

void CArenaLeagueRankUI::OnNextLeague(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        GoLeague(m_nLeagueId + 1);
}

// Changes league when the content is pulled past its left or right edge, provided the finger moved
// far enough. Ordinary scrolling inside the edges does nothing.
void CArenaLeagueRankUI::OnLeagueScroll(engine::Ref*, int nEvent)
{
    if (m_pLeagueScroll == nullptr ||
        (nEvent != engine::SCROLLVIEW_EVENT_BOUNCE_LEFT && nEvent != engine::SCROLLVIEW_EVENT_BOUNCE_RIGHT))
        return;
    // Without a configuration the threshold is 0, so a movement of any length counts.
    const float fDistance =
        Logic() != nullptr && Logic()->GetConfigMgr() != nullptr
            ? static_cast<float>(Logic()->GetConfigMgr()->GetInt(EConfig_LineUpSwipeDistance))
            : 0.0f;
    const float fStart = m_pLeagueScroll->getTouchStartLocation().x;
    const float fEnd = m_pLeagueScroll->getTouchEndLocation().x;
    // Both comparisons are strict. With a threshold of 80, a touch from x 300 to 200 moves 100 to
    // the left and opens the next league; a movement of exactly 80 does nothing.
    if (fStart - fEnd > fDistance)
        GoLeague(m_nLeagueId + 1);
    else if (fEnd - fStart > fDistance)
        GoLeague(m_nLeagueId - 1);
}
