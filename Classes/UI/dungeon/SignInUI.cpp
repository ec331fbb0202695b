/*
 * Drives the monthly sign-in screen: it reads the player's sign-in state, the clock and the
 * month's reward record, and writes them into widgets found by tag. InitUI lays out the day cells,
 * DoDataExchange makes the section's card icons and numbers the tabs, and DoEventAdd connects the
 * buttons. OnShowPanel then picks section 0 and calls RefreshUIData, which redraws the whole
 * screen. The section drawn last is kept in m_nSection, which OnClaim uses. The button handlers
 * ask the sign-in manager first and send a request only on RESULT_OK; they change no widgets
 * themselves.
 */
#include "UI/dungeon/SignInUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Layout.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/dungeon/SignInDayUI.h"
#include "UI/dungeon/SignInPatchConfirm.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "core/TimeMgr.h"
#include "dungeon/SignInMgr.h"
#include "dungeon/SignInSend.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"
#include "tables/SignInRewardData.h"

namespace
{
const int TEXT_GOLD = 1;
const int TEXT_DATE = 46;
const int TEXT_SECTION_TITLE = 47;
const int TEXT_RUNE = 48;
const int TEXT_PATCH_CONFIRM = 55;
const int REWARD_GOLD = 1;
const int REWARD_RUNE = 2;
const int REWARD_ITEM = 4;

std::string Text(int nId)
{
    return Tables() != nullptr ? Tables()->GetConfigText(nId) : std::string();
}

std::string ConfigString(EConfigType eId)
{
    return Logic() != nullptr && Logic()->GetConfigMgr() != nullptr ? Logic()->GetConfigMgr()->GetString(eId)
                                                                    : std::string();
}

CSignInMgr* SignInState()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetSignInMgr() : nullptr;
}

// The sign-in rewards of the clock's month.
const CSignInRewardData* MonthRewards()
{
    // The clock counts months from 0 and the table from 1, so a clock month of 4 reads record 5.
    // Null when the clock or the record is absent; callers then draw empty days and rows.
    const CTimeMgr* pClock = Logic() != nullptr ? Logic()->GetTimeMgr() : nullptr;
    return pClock != nullptr ? FindRecord<CSignInRewardData>(TABLE_SIGN_IN, pClock->GetMonth() + 1) : nullptr;
}

void SetEnabled(engine::Widget* pWidget, bool bEnabled)
{
    if (pWidget == nullptr)
        return;
    // Both flags change together so that a button that takes no touches also looks disabled.
    pWidget->setEnabled(bEnabled);
    pWidget->setBright(bEnabled);
}
} // namespace

CSignInUI::CSignInUI()
{
    // The day objects exist from here on but have no widgets until LayOutCalendar runs InitRow on
    // them. This is why other code checks GetRootWidget and not the pointer.
    for (CSignInDayUI*& pDay : m_pDays)
        pDay = new CSignInDayUI();
}

CSignInUI::~CSignInUI()
{
    // The constructor filled every day slot, so no null check is needed here. The section cards do
    // need one: they stay null until DoDataExchange runs.
    for (CSignInDayUI* pDay : m_pDays)
    {
        pDay->ReleaseUI();
        pDay->release();
    }
    for (CCardUI* pCard : m_pSectionCards)
    {
        if (pCard == nullptr)
            continue;
        pCard->ReleaseUI();
        pCard->release();
    }
}

engine::Widget* CSignInUI::Ctrl(int nTag) const
{
    engine::Widget* pCtrl = m_pRoot != nullptr ? engine::Widget::seekWidgetByTag(m_pRoot, nTag) : nullptr;
    if (pCtrl == nullptr && m_pRoot != nullptr)
        ReportMissingCtrl(nTag);
    return pCtrl;
}

CSignInDayUI* CSignInUI::GetDay(int nIndex) const
{
    return nIndex >= 0 && nIndex < DAY_COUNT ? m_pDays[nIndex] : nullptr;
}

int CSignInUI::CalendarColumns(float fContainerWidth, float fCellWidth)
{
    // A cell without width, or wider than the container, still takes a column.
    if (!(fCellWidth > 0.0f))
        return 1;
    // Whole cells only: a width of 500 with cells of 98 gives 5.1, so 5 columns. A container
    // narrower than one cell floors to 0 and is raised to 1, which also keeps LayOutCalendar from
    // dividing by zero.
    return std::max(1, static_cast<int>(std::floor(fContainerWidth / fCellWidth)));
}

bool CSignInUI::InitUI(engine::Widget* pRoot)
{
    // The base call comes first because LayOutCalendar looks for the calendar under m_pRoot and
    // does nothing while that is null.
    CUIBase::InitUI(pRoot);
    LayOutCalendar();
    return true;
}

void CSignInUI::LayOutCalendar()
{
    engine::Widget* pCalendar = Ctrl(TAG_CALENDAR);
    if (pCalendar == nullptr)
        return;
    for (CSignInDayUI* pDay : m_pDays)
        pDay->InitRow();
    // The cells are clones of one template, so the size of the first stands for them all. If it
    // has no widget, there is nothing to measure and no cell is placed.
    const engine::Widget* pFirst = m_pDays[0]->GetRootWidget();
    if (pFirst == nullptr)
        return;
    const engine::Size cell = pFirst->getContentSize();
    const engine::Size area = pCalendar->getContentSize();
    const int nColumns = CalendarColumns(area.width, cell.width);
    for (int d = 0; d < DAY_COUNT; ++d)
    {
        engine::Widget* pCell = m_pDays[d]->GetRootWidget();
        if (pCell == nullptr)
            continue;
        // Cells fill rows from left to right, with the first row at the top and a gap of 1 between
        // neighbours. With 5 columns, cells of 98 by 100 and an area 520 high, d = 7 is column 2
        // of row 1: x = 2 * 99 = 198 and y = 420 - 101 = 319.
        pCell->setPosition(engine::Vec2(static_cast<float>(d % nColumns) * (cell.width + 1.0f),
                                        (area.height - cell.height) -
                                            static_cast<float>(d / nColumns) * (cell.height + 1.0f)));
        m_pDays[d]->SetDay(d + 1);
        pCalendar->addChild(pCell);
    }
}

bool CSignInUI::DoDataExchange()
{
    // Row i uses the tags first + i in three adjoining blocks: names 74 to 77, counts 78 to 81,
    // icons 82 to 85. A fifth row would make the name block run into the counts.
    for (int i = 0; i < SECTION_ROWS; ++i)
        m_pSectionCards[i] = CCardUI::CreateInHolder(Ctrl(TAG_FIRST_ICON + i), ECardUIType_CardHead);
    for (int i = 0; i < TAB_COUNT; ++i)
    {
        // Each tab carries its section index, so tag 89 holds 2. OnTab reads it back, which lets
        // one handler serve all five tabs.
        if (engine::Widget* pTab = Ctrl(TAG_FIRST_TAB + i))
            pTab->setIntUserData(i);
    }
    return true;
}

bool CSignInUI::DoEventAdd()
{
    AddTouchEvent(Ctrl(TAG_SIGN_IN), &CSignInUI::OnSignIn);
    AddTouchEvent(Ctrl(TAG_PATCH), &CSignInUI::OnPatch);
    AddTouchEvent(Ctrl(TAG_CLAIM), &CSignInUI::OnClaim);
    for (int i = 0; i < TAB_COUNT; ++i)
        AddTouchEvent(Ctrl(TAG_FIRST_TAB + i), &CSignInUI::OnTab);
    return AddTouchEvent(Ctrl(TAG_CLOSE), &CSignInUI::OnClose);
}

void CSignInUI::OnShowPanel()
{
    // Set before the refresh, which draws whatever section is stored; OnHidePanel had left it at
    // -1.
    m_nSection = 0;
    RefreshUIData();
}

void CSignInUI::RefreshUIData()
{
    const CSignInMgr* pSignIn = SignInState();
    const CTimeMgr* pClock = Logic() != nullptr ? Logic()->GetTimeMgr() : nullptr;
    if (pSignIn == nullptr || pClock == nullptr)
        return;
    const int nMonth = pClock->GetMonth() + 1;
    // Months below 10 get a leading zero, so 9 becomes "09". The last day needs no padding because
    // a month has at least 28 days.
    const std::string strMonth = (nMonth < 10 ? "0" : "") + std::to_string(nMonth);
    const std::string strFirst = CTextFormat::Format(Text(TEXT_DATE), {strMonth, std::string("01")});
    const std::string strLast =
        CTextFormat::Format(Text(TEXT_DATE), {strMonth, std::to_string(pClock->GetDaysOfMonth())});
    CUIToolHelper::SetCtrlText(Ctrl(TAG_DATE), strFirst + " - " + strLast);
    SetSignInNum();

    const CSignInRewardData* pRewards = MonthRewards();
    for (int d = 0; d < DAY_COUNT; ++d)
    {
        // The two calls count differently: rewards are indexed from 0 and signed days from 1, so
        // the first cell asks for reward 0 and day 1. A month without a record passes null, which
        // clears the cell but keeps its signed mark.
        if (m_pDays[d]->GetRootWidget() != nullptr)
            m_pDays[d]->SetDayData(pRewards != nullptr ? pRewards->GetDayReward(d) : nullptr,
                                   pSignIn->GetDayIsSignIn(d + 1));
    }
    // While the panel is hidden the section is -1. A refresh then draws section 0, and the call
    // stores that 0 in m_nSection.
    _SetAddUpSignIn(m_nSection >= 0 ? m_nSection : 0);
}

void CSignInUI::SetSignInNum()
{
    const CSignInMgr* pSignIn = SignInState();
    if (pSignIn == nullptr)
        return;
    CUIToolHelper::SetCtrlText(Ctrl(TAG_SIGNED), std::to_string(pSignIn->GetSignInDays()));
    const int nRemain = pSignIn->GetCanSigInRemainDays();
    CUIToolHelper::SetCtrlText(Ctrl(TAG_REMAIN), std::to_string(nRemain));
    SetEnabled(Ctrl(TAG_SIGN_IN), pSignIn->GetCanSignIn());
    CUIToolHelper::ShowCtrl(Ctrl(TAG_SIGN_IN_HL), pSignIn->GetCanSignIn());
    // The make-up button depends on the remaining days alone; whether the make-up can go ahead is
    // decided by Patch() when it is pressed.
    SetEnabled(Ctrl(TAG_PATCH), nRemain > 0);
}

void CSignInUI::_SetAddUpSignIn(int nSection)
{
    const CSignInMgr* pSignIn = SignInState();
    CUIManager* pUI = Screens();
    if (pSignIn == nullptr || pUI == nullptr || nSection < 0 || nSection >= TAB_COUNT)
        return;
    // Stored only after the range check, so a bad index leaves the old section both selected and
    // drawn.
    m_nSection = nSection;
    for (int i = 0; i < TAB_COUNT; ++i)
    {
        if (engine::Widget* pTab = Ctrl(TAG_FIRST_TAB + i))
            pTab->setHighlighted(i == nSection);
    }
    const int nDays = pSignIn->GetAddUpSignInSection(nSection);
    CUIToolHelper::SetCtrlText(Ctrl(TAG_SECTION_TITLE),
                               CTextFormat::Format(Text(TEXT_SECTION_TITLE), {nDays}));
    // All rows are blanked before any is filled. The loop below skips empty slots, and those would
    // otherwise keep the previous section's reward.
    for (int i = 0; i < SECTION_ROWS; ++i)
    {
        for (int nTag : {TAG_FIRST_NAME + i, TAG_FIRST_COUNT + i, TAG_FIRST_ICON + i})
            CUIToolHelper::ShowCtrl(Ctrl(nTag), false);
        if (Ctrl(TAG_FIRST_ICON + i) != nullptr)
            pUI->LoadCtrlEmptyTexture(Ctrl(TAG_FIRST_ICON + i));
        if (m_pSectionCards[i] != nullptr)
            CUIToolHelper::ShowCtrl(m_pSectionCards[i]->GetRoot(), false);
    }
    const CSignInRewardData* pRewards = MonthRewards();
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    for (int i = 0; pRewards != nullptr && i < SECTION_ROWS; ++i)
    {
        const SSignInReward* pReward = pRewards->GetAddUpReward(nSection, i);
        // An empty slot of the month's row shows no row.
        if (pReward == nullptr || pReward->nKind == 0)
            continue;
        engine::Widget* pName = Ctrl(TAG_FIRST_NAME + i);
        engine::Widget* pIcon = Ctrl(TAG_FIRST_ICON + i);
        // Gold and rune draw their picture straight into the icon widget. An item is drawn by the
        // card inside that widget, so the card's root has to be shown again as well.
        if (pReward->nKind == REWARD_GOLD || pReward->nKind == REWARD_RUNE)
        {
            const bool bGold = pReward->nKind == REWARD_GOLD;
            CUIToolHelper::SetCtrlText(pName, Text(bGold ? TEXT_GOLD : TEXT_RUNE));
            if (pName != nullptr)
                pName->setColor(engine::Color3B::WHITE);
            pUI->LoadPlistTexture(EUIType_SignInUI, pIcon,
                                  ConfigString(bGold ? EConfig_IconGold : EConfig_IconRune));
        }
        else if (pReward->nKind == REWARD_ITEM && pItems != nullptr && m_pSectionCards[i] != nullptr)
        {
            pItems->ShowItem(m_pSectionCards[i], static_cast<unsigned int>(pReward->nId), EUIType_SignInUI,
                             0);
            CUIToolHelper::ShowCtrl(m_pSectionCards[i]->GetRoot(), true);
            CUIToolHelper::SetCtrlText(pName, CItemHelper::GetItemName(pReward->nId));
        }
        CUIToolHelper::SetCtrlText(Ctrl(TAG_FIRST_COUNT + i), std::to_string(pReward->nCount));
        for (int nTag : {TAG_FIRST_NAME + i, TAG_FIRST_COUNT + i, TAG_FIRST_ICON + i})
            CUIToolHelper::ShowCtrl(Ctrl(nTag), true);
    }
    // Exactly one of the three widgets shows. For a section of 10 days, 7 signed days show the
    // not-reached mark, 10 show the claim button, and once the reward is taken only the taken mark
    // remains.
    const bool bTaken = pSignIn->GetAddUpRewardStatus(nSection);
    const bool bReached = pSignIn->GetSignInDays() >= nDays;
    CUIToolHelper::ShowCtrl(Ctrl(TAG_TAKEN), bTaken);
    CUIToolHelper::ShowCtrl(Ctrl(TAG_NOT_REACHED), !bTaken && !bReached);
    CUIToolHelper::ShowCtrl(Ctrl(TAG_CLAIM), !bTaken && bReached);
}

void CSignInUI::OnSignIn(engine::Ref*, engine::TouchEventType eType)
{
    const CSignInMgr* pSignIn = SignInState();
    if (IsTouchEnded(eType) && pSignIn != nullptr && pSignIn->SignIn() == CSignInMgr::RESULT_OK)
        CSignInSend::SignIn();
}

void CSignInUI::OnPatch(engine::Ref*, engine::TouchEventType eType)
{
    // Patch() is asked here before the box opens and again by CSignInPatchConfirm when the player
    // confirms, since the state may have changed in between. The request itself is sent only from
    // there.
    const CSignInMgr* pSignIn = SignInState();
    if (!IsTouchEnded(eType) || pSignIn == nullptr || pSignIn->Patch() != CSignInMgr::RESULT_OK)
        return;
    CGameLogicMgr* pLogic = Logic();
    // Checked before Create, so that no prompt is made when there is no helper to show it.
    if (pLogic == nullptr || pLogic->GetMsgYesNoHelper() == nullptr)
        return;
    const int nPrice =
        pLogic->GetConfigMgr() != nullptr ? pLogic->GetConfigMgr()->GetInt(EConfig_SignInPatchPrice) : 0;
    CSignInPatchConfirm* pConfirm = CSignInPatchConfirm::Create(std::string());
    pConfirm->PromptParam(TEXT_PATCH_CONFIRM, {nPrice});
    pLogic->GetMsgYesNoHelper()->PromptInfo(pConfirm);
}

void CSignInUI::OnClaim(engine::Ref*, engine::TouchEventType eType)
{
    const CSignInMgr* pSignIn = SignInState();
    // The reward asked for is that of the section on display, because m_nSection follows each tab
    // change.
    if (IsTouchEnded(eType) && pSignIn != nullptr &&
        pSignIn->SignInReward(m_nSection) == CSignInMgr::RESULT_OK)
        CSignInSend::SignInReward(m_nSection);
}

void CSignInUI::OnTab(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pTab = dynamic_cast<engine::Widget*>(pSender);
    // The index needs no check here, as _SetAddUpSignIn ignores values outside 0 to 4.
    if (IsTouchEnded(eType) && pTab != nullptr)
        _SetAddUpSignIn(pTab->getIntUserData());
}

void CSignInUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_MainSecondaryUI);
}
