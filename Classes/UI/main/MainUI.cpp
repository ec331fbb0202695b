/*
 * Runs the main bars: a top bar with the player's figures and a bottom bar whose buttons lead to
 * other screens. DoDataExchange finds the controls by tag and DoEventAdd attaches the touch
 * handlers to them, so binding has to come first. OnShowPanel then fills everything, and the
 * messages registered in InitUI refresh single parts later. The setters keep no copies: they read
 * the player's data and the level table anew at each call, and skip their work while the control
 * or the player is missing.
 */
#include "UI/main/MainUI.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"

#include "Support/Log.h"
#include "Support/Utility.h"
#include "UI/cards/ItemDetailUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "cards/CardUIHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/SoundHelper.h"
#include "dungeon/ActivitySend.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "social/CommondSend.h"
#include "social/TalkHelper.h"
#include "tables/ETable.h"
#include "tables/FuncOpenParam.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TableDataMgr.h"

namespace
{
// Control tags that have to match the layout. The two bars, the chat strip, the bottom back and
// the player info area are looked up without a parent; the rest are looked up under the bar or
// strip they belong to.
const int TAG_BOTTOM_BAR = 3;
const int TAG_HOME = 32;
const int TAG_DUNGEON = 33;
const int TAG_ACTIVITY = 36;
const int TAG_CARD_DRAW = 37;
const int TAG_CARD_PACKAGE = 35;
const int TAG_CARD_STATE = 5022;
const int TAG_MAIN_PAGE_RED = 5024;
const int TAG_FREE_DRAW = 5023;
const int TAG_PVP = 5127;
const int TAG_CHAT_STRIP = 5158;
const int TAG_MESSAGE = 5159;
const int TAG_CHAT_TEXT = 5160;
const int TAG_BOTTOM_BACK = 5161;
const int TAG_TOP_BAR = 2;
const int TAG_NAME = 203;
const int TAG_VIP = 5085;
const int TAG_LEVEL = 204;
const int TAG_EXP_BAR = 216;
const int TAG_THEW_BAR = 217;
const int TAG_THEW = 209;
const int TAG_THEW_TIME = 210;
const int TAG_GOLD = 226;
const int TAG_RUNE = 227;
const int TAG_BUY_THEW = 265;
const int TAG_BUY_RUNE = 267;
const int TAG_BUY_GOLD = 266;
const int TAG_PLAYER_INFO = 5114;

const char* const VIP_FONT = "Font/font_vip.fnt";

// The function-open row of the arena.
const int FUNC_OPEN_ARENA = 5;
// The card lists' filter for every element.
const int CARD_FILTER_ALL = 7;
// Shown by OnBuyThew in place of the purchase dialog when stamina is already at its maximum.
const EPrompt PROMPT_THEW_FULL = static_cast<EPrompt>(12);
const int MUSIC_MAIN = 101;

// Hands the text over as a std::string, unlike the format call with arguments in InitUI. Without a
// current log the line is dropped.
void DebugLine(const char* szText)
{
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(std::string(szText));
}

// Null while there is no player, so callers test the result before use. The pointer is fetched
// again each time instead of being stored in the screen.
CDynamicData* Numbers()
{
    return CPlayer::m_pInstance != nullptr ? CPlayer::m_pInstance->GetDynamicData() : nullptr;
}

// The table row for the player's current level, which supplies both the exp need and the stamina
// maximum. Null without tables or a player, so callers need a fallback.
const PlayerLevelParam* LevelRow()
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pTables == nullptr || Numbers() == nullptr)
        return nullptr;
    return pTables->GetData<PlayerLevelParam>(TABLE_PLAYER_LEVEL, Numbers()->GetCurLevel());
}

// Falls back to 0 without a level row. Percent then gives an empty bar, and OnBuyThew counts any
// stamina from 0 up as full.
int MaxThew()
{
    const PlayerLevelParam* pRow = LevelRow();
    return pRow != nullptr ? pRow->GetMaxThew() : 0;
}

// part * 100 / whole computed wide, 0 for a whole of 0 or less, kept within 0..100.
int Percent(long long nPart, long long nWhole)
{
    // Guards the division below; a missing level row arrives here as a whole of 0.
    if (nWhole <= 0)
        return 0;
    // Multiplying before dividing keeps the fraction that integer division would lose: 50 of 120
    // gives 5000 / 120 = 41, while 50 / 120 first would give 0. A part above the whole, such as
    // 130 of 120, comes to 108 and is cut to 100.
    return static_cast<int>(std::min<long long>(100, std::max<long long>(0, nPart * 100 / nWhole)));
}

void SetShown(engine::Widget* pWidget, bool bShow)
{
    if (pWidget != nullptr)
        pWidget->setVisible(bShow);
}
} // namespace

CMainUI::~CMainUI()
{
    // The message center was given this object's pointer in InitUI; removing it here keeps later
    // messages from reaching a destroyed screen.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
}

bool CMainUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        // The keys must match the dispatched strings exactly. OnShowPanel itself sends
        // Main_ThewEnough and Main_ThewAllRefresh and relies on these registrations to get its
        // stamina countdown drawn. Of the six handlers only OnThewAllRefresh reads its parameter,
        // the remaining seconds.
        pMsg->RegisterMsg("Ref_VipInfo", this, &CMainUI::OnVipInfo);
        pMsg->RegisterMsg("Main_ThewAllRefresh", this, &CMainUI::OnThewAllRefresh);
        pMsg->RegisterMsg("Main_ThewEnough", this, &CMainUI::OnThewEnough);
        pMsg->RegisterMsg("Main_CheckCardState", this, &CMainUI::OnCheckCardState);
        pMsg->RegisterMsg("Main_UpdateMoney", this, &CMainUI::OnUpdateMoney);
        pMsg->RegisterMsg("Main_UpdateMop", this, &CMainUI::OnUpdateMop);
    }
    const engine::Vec2 pos = GetPos();
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog("CMainUI InitPos:%f,%f", pos.x, pos.y);
    return true;
}

bool CMainUI::DoDataExchange()
{
    // Each container is bound before the controls looked up under it, so keep a bar's line above
    // those of its children.
    BindCtrl(m_pBottomBar, TAG_BOTTOM_BAR);
    BindCtrl(m_pHomeBtn, m_pBottomBar, TAG_HOME);
    BindCtrl(m_pDungeonBtn, m_pBottomBar, TAG_DUNGEON);
    BindCtrl(m_pActivityBtn, m_pBottomBar, TAG_ACTIVITY);
    BindCtrl(m_pCardDrawBtn, m_pBottomBar, TAG_CARD_DRAW);
    BindCtrl(m_pCardPackageBtn, m_pBottomBar, TAG_CARD_PACKAGE);
    BindCtrl(m_pCardStateMark, m_pBottomBar, TAG_CARD_STATE);
    BindCtrl(m_pMainPageRed, m_pBottomBar, TAG_MAIN_PAGE_RED);
    BindCtrl(m_pFreeDrawMark, m_pBottomBar, TAG_FREE_DRAW);
    BindCtrl(m_pPvpBtn, m_pBottomBar, TAG_PVP);
    BindCtrl(m_pChatStrip, TAG_CHAT_STRIP);
    BindCtrl(m_pMessageBtn, m_pChatStrip, TAG_MESSAGE);
    BindCtrl(m_pChatText, m_pChatStrip, TAG_CHAT_TEXT);
    BindCtrl(m_pBottomBack, TAG_BOTTOM_BACK);
    BindCtrl(m_pTopBar, TAG_TOP_BAR);
    BindCtrl(m_pNameText, m_pTopBar, TAG_NAME);
    BindCtrl(m_pVipText, m_pTopBar, TAG_VIP);
    // Has to follow the binding of m_pVipText, whose text, place and scale it copies.
    CreateVipLabel();
    BindCtrl(m_pLevelText, m_pTopBar, TAG_LEVEL);
    BindCtrl(m_pExpBar, m_pTopBar, TAG_EXP_BAR);
    BindCtrl(m_pThewBar, m_pTopBar, TAG_THEW_BAR);
    BindCtrl(m_pThewText, m_pTopBar, TAG_THEW);
    BindCtrl(m_pThewTimeText, m_pTopBar, TAG_THEW_TIME);
    BindCtrl(m_pGoldText, m_pTopBar, TAG_GOLD);
    BindCtrl(m_pRuneText, m_pTopBar, TAG_RUNE);
    BindCtrl(m_pBuyThewBtn, m_pTopBar, TAG_BUY_THEW);
    BindCtrl(m_pBuyRuneBtn, m_pTopBar, TAG_BUY_RUNE);
    BindCtrl(m_pBuyGoldBtn, m_pTopBar, TAG_BUY_GOLD);
    BindCtrl(m_pPlayerInfoArea, TAG_PLAYER_INFO);
    return true;
}

bool CMainUI::DoEventAdd()
{
    // The handlers receive the touch phase and filter it themselves: most act on the end of a
    // touch, while OnPlayerInfo also needs its beginning.
    return AddTouchEvents<CMainUI>({
        {m_pHomeBtn, &CMainUI::OnHome},
        {m_pDungeonBtn, &CMainUI::OnDungeon},
        {m_pActivityBtn, &CMainUI::OnActivity},
        {m_pCardDrawBtn, &CMainUI::OnCardDraw},
        {m_pCardPackageBtn, &CMainUI::OnCardPackage},
        {m_pPvpBtn, &CMainUI::OnPvp},
        {m_pMessageBtn, &CMainUI::OnMessage},
        {m_pBuyThewBtn, &CMainUI::OnBuyThew},
        {m_pBuyRuneBtn, &CMainUI::OnBuyRune},
        {m_pBuyGoldBtn, &CMainUI::OnBuyGold},
        {m_pPlayerInfoArea, &CMainUI::OnPlayerInfo},
    });
}

void CMainUI::OnShowPanel()
{
    // The three number lines mark progress in the log: on entry, after the bars are filled, and at
    // the end. The second without the third points to the early return for a missing player.
    DebugLine("1414141414141414141414141414");
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetSoundHelper() != nullptr)
        pLogic->GetSoundHelper()->PlayBackGroundSound(MUSIC_MAIN);
    // Everything is filled on each showing, so changes made while the screen was away appear
    // without a message. The chat strip starts hidden and the bottom bar visible, whatever their
    // state was before.
    SetName();
    SetLevel();
    SetExpBar();
    SetThewBar();
    SetGold();
    SetRune();
    SetVipLevel();
    ShowMainChat(false);
    ShowMainDown(true);
    DebugLine("1515151515151515151515151");
    if (CPlayer::m_pInstance == nullptr)
        return;
    // Dispatched, not called: every receiver of the keys hears the stamina, this screen too.
    CThewHelper* pThew = CPlayer::m_pInstance->GetThewHelper();
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        // Full stamina needs no countdown, so that message has no parameter; the other carries the
        // seconds left, which OnThewAllRefresh splits into minutes and seconds.
        if (pThew->iSCheckCurThew())
            pMsg->DispatchMsg("Main_ThewEnough");
        else
            pMsg->DispatchMsg("Main_ThewAllRefresh", pThew->GetSurplusTime());
    }
    // Sets the card mark directly; later changes arrive through Main_CheckCardState, which reads
    // the same state.
    SetShowChange(CPlayer::m_pInstance->GetCardContainer()->GetCardState());
    DebugLine("1616161616161616161616161616");
}

void CMainUI::SetName()
{
    if (m_pNameText != nullptr && CPlayer::m_pInstance != nullptr)
        m_pNameText->setString(CPlayer::m_pInstance->GetRoleName());
}

void CMainUI::SetLevel()
{
    if (m_pLevelText != nullptr && Numbers() != nullptr)
        m_pLevelText->setString(IntToString(Numbers()->GetCurLevel()));
}

// Measures the player's exp against the need in the current level's row: 300 of 1200 fills the bar
// to 25.
void CMainUI::SetExpBar()
{
    if (m_pExpBar == nullptr || Numbers() == nullptr)
        return;
    const PlayerLevelParam* pRow = LevelRow();
    // Wide, so that a large exp cannot overflow the product; a need of 0 or a missing row
    // leaves the bar empty.
    m_pExpBar->setPercent(
        static_cast<float>(Percent(Numbers()->GetExp(), pRow != nullptr ? pRow->GetExp() : 0)));
}

// Updates bar and text together from the same maximum. Stamina above the maximum fills the bar to
// 100, but the text still shows the real figures, such as 130/120.
void CMainUI::SetThewBar()
{
    if (m_pThewBar == nullptr || Numbers() == nullptr)
        return;
    const int nMax = MaxThew();
    m_pThewBar->setPercent(static_cast<float>(Percent(Numbers()->GetSlot(CDynamicData::SLOT_THEW), nMax)));
    SetThew(Numbers()->GetSlot(CDynamicData::SLOT_THEW), nMax);
}

void CMainUI::SetThew(int nCurrent, int nMaximum)
{
    if (m_pThewText != nullptr)
        m_pThewText->setString(IntToString(nCurrent) + "/" + IntToString(nMaximum));
}

// Pads the seconds to two digits but not the minutes, and has no hours: 62 minutes and 5 seconds
// read 62:05.
void CMainUI::SetThewTime(int nMinutes, int nSeconds)
{
    if (m_pThewTimeText == nullptr)
        return;
    std::string strSeconds = IntToString(nSeconds);
    if (nSeconds == 0)
        strSeconds = "00";
    else if (nSeconds >= 1 && nSeconds <= 9)
        strSeconds = "0" + strSeconds;
    m_pThewTimeText->setString(IntToString(nMinutes) + ":" + strSeconds);
}

void CMainUI::SetGold()
{
    // Gold goes through the 64-bit conversion, unlike rune; the int version could cut off large
    // amounts.
    if (m_pGoldText != nullptr && Numbers() != nullptr)
        m_pGoldText->setString(Int64ToString(Numbers()->GetGold()));
}

void CMainUI::SetRune()
{
    if (m_pRuneText != nullptr && Numbers() != nullptr)
        m_pRuneText->setString(IntToString(Numbers()->GetRune()));
}

// Puts a bitmap-font label in the place of the layout's VIP text, with the same position, scale
// and drawing order. It does nothing if the label already exists, so repeated binding adds no
// second one, or if the text has no parent to hold the label.
void CMainUI::CreateVipLabel()
{
    if (m_pVipText == nullptr || m_pVipLabel != nullptr || m_pVipText->getParent() == nullptr)
        return;
    engine::TextBMFont* pLabel = engine::TextBMFont::create(m_pVipText->getString(), VIP_FONT);
    if (pLabel == nullptr)
        return;
    pLabel->setPosition(m_pVipText->getPosition());
    pLabel->setScaleX(m_pVipText->getScaleX());
    pLabel->setScaleY(m_pVipText->getScaleY());
    m_pVipText->getParent()->addChild(pLabel, m_pVipText->getLocalZOrder());
    // Hidden only once the label is in place, so if the label cannot be created the layout's own
    // text stays visible.
    m_pVipText->setVisible(false);
    m_pVipLabel = pLabel;
}

// Writes to the bitmap-font label, not to the hidden layout text, so it has no effect until
// CreateVipLabel has succeeded.
void CMainUI::SetVipLevel()
{
    if (m_pVipLabel != nullptr && Numbers() != nullptr)
        m_pVipLabel->setString(IntToString(Numbers()->GetVipLevel()));
}

void CMainUI::SetShowChange(bool bShow)
{
    SetShown(m_pCardStateMark, bShow);
}

void CMainUI::ShowMainPageRed(bool bShow)
{
    SetShown(m_pMainPageRed, bShow);
}

void CMainUI::ShowFreeChoseCard(bool bShow)
{
    SetShown(m_pFreeDrawMark, bShow);
}

void CMainUI::ShowMainChat(bool bShow)
{
    SetShown(m_pChatStrip, bShow);
}

// The bar and its backing are separate controls bound without a common parent here, so both must
// be switched together.
void CMainUI::ShowMainDown(bool bShow)
{
    SetShown(m_pBottomBar, bShow);
    SetShown(m_pBottomBack, bShow);
}

// Starts from locked and opens only when the table row and the player are there and the level
// reaches the row's, equality included: level 10 opens a row of 10. The flag holds the result of
// the last call, so a level change needs a new one.
void CMainUI::CountArenaOpenState()
{
    m_bArenaLocked = true;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CFuncOpenParam* pRow =
        pTables != nullptr ? pTables->GetData<CFuncOpenParam>(TABLE_FUNC_OPEN, FUNC_OPEN_ARENA) : nullptr;
    if (pRow != nullptr && Numbers() != nullptr && Numbers()->GetCurLevel() >= pRow->GetOpenLevel())
        m_bArenaLocked = false;
}

// Returns the origin and logs a line when there is no root, so callers always get a usable
// position.
engine::Vec2 CMainUI::GetPos() const
{
    if (m_pRoot == nullptr)
    {
        DebugLine("CMainUI::GetPos null == m_pPanel");
        return engine::Vec2(0, 0);
    }
    return m_pRoot->getPosition();
}

void CMainUI::OnVipInfo(CMsgParam& param)
{
    (void)param;
    SetVipLevel();
}

void CMainUI::OnThewAllRefresh(CMsgParam& param)
{
    const int nSeconds = param.GetInt();
    // 125 seconds become 2 and 5, shown as 2:05.
    SetThewTime(nSeconds / 60, nSeconds % 60);
    SetThewBar();
}

void CMainUI::OnThewEnough(CMsgParam& param)
{
    (void)param;
    SetThewBar();
    // Clears a countdown left from an earlier refresh, so the text reads 0:00 at full stamina.
    SetThewTime(0, 0);
}

void CMainUI::OnCheckCardState(CMsgParam& param)
{
    (void)param;
    if (CPlayer::m_pInstance != nullptr)
        SetShowChange(CPlayer::m_pInstance->GetCardContainer()->GetCardState());
}

void CMainUI::OnUpdateMoney(CMsgParam& param)
{
    (void)param;
    SetGold();
}

void CMainUI::OnUpdateMop(CMsgParam& param)
{
    (void)param;
    // A new level also changes the table row behind the exp need and the stamina maximum, so both
    // bars are redrawn with it. Rune and VIP level are not touched by this message.
    SetLevel();
    SetExpBar();
    SetThewBar();
    SetGold();
}

void CMainUI::OnHome(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    Screens()->ShowPanel(EUIType_MainSecondaryUI);
    Screens()->ShowPanelDirect(EUIType_NoticeUI);
}

void CMainUI::OnDungeon(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    // The fight kind and the jump flag are stored before the dungeon screen is shown, so it can
    // find them as it opens. Without a player they are skipped and the screen is still requested.
    if (Numbers() != nullptr)
        Numbers()->SetSlot(CDynamicData::SLOT_FIGHT_KIND, 1);
    if (CPlayer::m_pInstance != nullptr)
        CPlayer::m_pInstance->GetFubenMgr()->m_bJumpToLatest = 1;
    Screens()->ShowPanel(EUIType_FubenUI);
}

void CMainUI::OnActivity(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    // The reply opens the activity screen.
    CGameNetMgr* pNet = CGameNetMgr::m_pInstance;
    // No screen is opened from here, so without a network manager or activity sender the tap has
    // no effect.
    if (IsTouchEnded(eType) && pNet != nullptr && pNet->GetActivitySend() != nullptr)
        pNet->GetActivitySend()->SendActivityScore();
}

void CMainUI::OnMessage(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetTalkHelper() != nullptr)
    {
        // Each tap returns the chat to the world channel and marks it as on locally; the send
        // below reports the same state over the network. That send and the opening of the chat
        // screen go ahead even without a talk helper.
        pLogic->GetTalkHelper()->SetCurTalkType(ETalkType_World);
        pLogic->GetTalkHelper()->SetTalkOnOff(ETalkOnOffType_On);
    }
    CCommondSend::SendChatOnOff(ETalkOnOffType_On);
    Screens()->ShowPanelDirect(EUIType_TalkUI);
}

void CMainUI::OnCardDraw(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_TreasureBoxUI);
}

void CMainUI::OnCardPackage(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // The filter and the detail screen's exp-item value are shared with other code, so both are
    // reset before the card list opens; otherwise a value left by an earlier use would carry over.
    if (pLogic != nullptr && pLogic->GetCardUIHelper() != nullptr)
        pLogic->GetCardUIHelper()->m_eCardProperty = CARD_FILTER_ALL;
    if (CItemDetailUI* pDetail = Screens()->CreateItemDetailUI())
        pDetail->m_nUseExpItem = 0;
    Screens()->ShowPanel(EUIType_CardPackageUI);
}

void CMainUI::OnPvp(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_PVPEnterUI);
}

void CMainUI::OnBuyThew(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || Screens() == nullptr || Numbers() == nullptr)
        return;
    // Stamina at or above the maximum ends here, with or without a prompt helper to say so: 120 of
    // 120 prompts, 119 goes on to the dialog.
    if (Numbers()->GetSlot(CDynamicData::SLOT_THEW) >= MaxThew())
    {
        CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
        if (pLogic != nullptr && pLogic->GetPromptHelper() != nullptr)
            pLogic->GetPromptHelper()->PromptInfo(PROMPT_THEW_FULL);
        return;
    }
    // The dialog type is kept by the screen manager, so it is set before the panel is shown;
    // otherwise the type from an earlier dialog would still apply.
    Screens()->SetDialogPromptType(static_cast<EDialogPromptType>(0));
    Screens()->ShowPanelDirect(EUIType_ThewNoEnoughUI);
}

void CMainUI::OnBuyRune(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_RechargeUI);
}

void CMainUI::OnBuyGold(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanelDirect(EUIType_TouchGoldUI);
}

void CMainUI::OnPlayerInfo(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (Screens() == nullptr)
        return;
    // The info panel stays up only while the finger is down. A canceled touch must hide it too,
    // since no ended event follows and the panel would stay on screen. Other phases, such as
    // moves, change nothing.
    if (eType == engine::TOUCH_EVENT_BEGAN)
        Screens()->ShowPanelDirect(EUIType_PlayerInfoUI);
    else if (eType == engine::TOUCH_EVENT_ENDED || eType == engine::TOUCH_EVENT_CANCELED)
        Screens()->HidePanelDirect(EUIType_PlayerInfoUI);
}
