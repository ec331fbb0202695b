/*
 * Binds the home panel's controls by tag, shows state on them and opens other screens from its
 * buttons. Two separate level gates apply: ShowByLevel decides whether the shop and question plaza
 * controls are visible, while the Count methods decide from the function-open table whether an
 * icon is grey or open. The open state is stored on the icon itself and is recounted whenever the
 * panel is shown or "update_open" arrives. Controls that were not bound stay null, and the setters
 * skip them.
 */
#include "MainSecondaryUI.h"

#include <cstdint>

#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Text.h"

#include "ETable.h"
#include "FuncOpenParam.h"
#include "GameLogicMgr.h"
#include "MainSecondaryHelper.h"
#include "MainUI.h"
#include "MsgCenterMgr.h"
#include "Player.h"
#include "TableDataMgr.h"
#include "UIManager.h"
#include "Utility.h"

namespace
{
const int TAG_PANEL = 4;
// Indexed by slot: slot 0 has tag 5503, and the tags fall by 2 per slot down to 5495 for slot 4.
const int TAG_NOT_GO_BATTLE[CMainSecondaryUI::SLOT_COUNT] = {5503, 5501, 5499, 5497, 5495};
const int TAG_COMBAT = 4100;
const int TAG_QUEUE = 4985;
const int TAG_CHANGE_QUEUE = 4732;
const int TAG_QUESTION_PLAZA = 410;
const int TAG_TASK = 411;
const int TAG_FRIEND = 412;
const int TAG_SETTINGS = 413;
const int TAG_SHOP = 415;
const int TAG_REWARD = 416;
const int TAG_SIGN_IN = 4620;
const int TAG_MAIL = 4621;
const int TAG_RECHARGE = 5411;
const int TAG_TOUCH_GOLD = 5802;
const int TAG_TASK_HL = 5303;
const int TAG_REWARD_HL = 5302;
const int TAG_MAIL_RED = 4984;
const int TAG_FRIEND_RED = 4983;
const int TAG_SHOP_TIP = 5408;
const int TAG_SIGN_IN_RED = 5327;
const int TAG_BOSS_ICON = 5608;
const int TAG_SHOP_ICON = 5609;
const int TAG_ANSWER_ICON = 5610;
const int TAG_SHOP_COMPANION = 5809;
const int TAG_ANSWER_COMPANION = 5807;

// These are row ids of the function-open table, not levels; the level needed is read from the row.
const int FUNC_OPEN_BOSS = 2;
const int FUNC_OPEN_ANSWER = 3;
const int FUNC_OPEN_SHOP = 4;
// Player levels from which the shop and the question plaza appear at all.
const int SHOP_SHOW_LEVEL = 12;
const int ANSWER_SHOW_LEVEL = 20;

// Accepts null so that callers need not check each control on its own.
void SetShown(engine::Widget* pWidget, bool bShow)
{
    if (pWidget != nullptr)
        pWidget->setVisible(bShow);
}

// Gives 0 without a player record, which keeps the shop and question plaza hidden.
int PlayerLevel()
{
    return CPlayer::m_pInstance != nullptr ? CPlayer::m_pInstance->GetDynamicData()->GetCurLevel() : 0;
}

CUIManager* Screens()
{
    return CUIManager::m_pInstance;
}

// May return null, so both the registration and its removal test the result first.
CMsgCenterMgr* MsgCenter()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetMsgCenterMgr() : nullptr;
}
} // namespace

CMainSecondaryUI::~CMainSecondaryUI()
{
    // The registration made in InitUI points at this object. It has to go before the object does,
    // or a later "update_open" would call into a destroyed panel.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
}

bool CMainSecondaryUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RegisterMsg("update_open", this, &CMainSecondaryUI::UpdateOpenState);
    return true;
}

bool CMainSecondaryUI::DoDataExchange()
{
    // The panel comes first because the lookups below search under it.
    BindCtrl(m_pPanel, TAG_PANEL);
    for (int i = 0; i < SLOT_COUNT; ++i)
        BindCtrl(m_pNotGoBattle[i], m_pPanel, TAG_NOT_GO_BATTLE[i]);
    BindCtrl(m_pCombatText, m_pPanel, TAG_COMBAT);
    BindCtrl(m_pQueueText, m_pPanel, TAG_QUEUE);
    BindCtrl(m_pChangeQueueBtn, m_pPanel, TAG_CHANGE_QUEUE);
    BindCtrl(m_pQuestionPlazaBtn, m_pPanel, TAG_QUESTION_PLAZA);
    BindCtrl(m_pTaskBtn, m_pPanel, TAG_TASK);
    BindCtrl(m_pFriendBtn, m_pPanel, TAG_FRIEND);
    BindCtrl(m_pSettingsBtn, m_pPanel, TAG_SETTINGS);
    BindCtrl(m_pShopBtn, m_pPanel, TAG_SHOP);
    BindCtrl(m_pRewardBtn, m_pPanel, TAG_REWARD);
    BindCtrl(m_pSignInBtn, m_pPanel, TAG_SIGN_IN);
    BindCtrl(m_pMailBtn, m_pPanel, TAG_MAIL);
    BindCtrl(m_pRechargeBtn, m_pPanel, TAG_RECHARGE);
    BindCtrl(m_pTouchGoldBtn, m_pPanel, TAG_TOUCH_GOLD);
    BindCtrl(m_pTaskHL, m_pPanel, TAG_TASK_HL);
    BindCtrl(m_pRewardHL, m_pPanel, TAG_REWARD_HL);
    BindCtrl(m_pMailRed, m_pPanel, TAG_MAIL_RED);
    BindCtrl(m_pFriendRed, m_pPanel, TAG_FRIEND_RED);
    BindCtrl(m_pShopTip, m_pPanel, TAG_SHOP_TIP);
    BindCtrl(m_pSignInRed, m_pPanel, TAG_SIGN_IN_RED);
    BindCtrl(m_pBossIcon, m_pPanel, TAG_BOSS_ICON);
    BindCtrl(m_pShopIcon, m_pPanel, TAG_SHOP_ICON);
    BindCtrl(m_pAnswerIcon, m_pPanel, TAG_ANSWER_ICON);
    BindCtrl(m_pShopCompanion, m_pPanel, TAG_SHOP_COMPANION);
    BindCtrl(m_pAnswerCompanion, m_pPanel, TAG_ANSWER_COMPANION);
    return true;
}

bool CMainSecondaryUI::DoEventAdd()
{
    // The table copies the button pointers as they are now, so DoDataExchange has to run before
    // this.
    return AddTouchEvents<CMainSecondaryUI>({
        {m_pQuestionPlazaBtn, &CMainSecondaryUI::OnQuestionPlaza},
        {m_pSettingsBtn, &CMainSecondaryUI::OnSettings},
        {m_pRechargeBtn, &CMainSecondaryUI::OnRecharge},
        {m_pTouchGoldBtn, &CMainSecondaryUI::OnTouchGold},
    });
}

void CMainSecondaryUI::OnShowPanel()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // The helper finds this panel through the screen manager and calls back into
    // SetNotGoBattlePicShow to set the marks.
    if (pLogic != nullptr && pLogic->GetMainSecondaryHelper() != nullptr)
        pLogic->GetMainSecondaryHelper()->PlayBattleSpecialEffect();
    CountBossOpenState();
    CountShopOpenState();
    CountAnswerOpenState();
    if (Screens() != nullptr)
    {
        // The arena's open state is kept by the main bars, so they are asked to recount it if they
        // exist.
        if (CMainUI* pBars = Screens()->FindUI<CMainUI>(EUIType_MainUI))
            pBars->CountArenaOpenState();
    }
    ShowByLevel();
}

// Shows or hides each feature's button, icon and companion together. Level 11 hides the shop set
// and level 12 shows it; the question plaza does the same between 19 and 20. A visible icon can
// still be grey, because its open level comes from the table.
void CMainSecondaryUI::ShowByLevel()
{
    const bool bShop = PlayerLevel() >= SHOP_SHOW_LEVEL;
    SetShown(m_pShopBtn, bShop);
    SetShown(m_pShopIcon, bShop);
    SetShown(m_pShopCompanion, bShop);
    // The tip is only ever switched off here. From level 12 on it keeps the state that
    // ChangeShopTips last gave it.
    if (!bShop)
        ChangeShopTips(false);
    const bool bAnswer = PlayerLevel() >= ANSWER_SHOW_LEVEL;
    SetShown(m_pQuestionPlazaBtn, bAnswer);
    SetShown(m_pAnswerIcon, bAnswer);
    SetShown(m_pAnswerCompanion, bAnswer);
}

// The number is shown as given, without an offset, so a caller that counts from 0 has to add 1
// itself if the text should start at 1.
void CMainSecondaryUI::SetBattleQueueText(int nIndex)
{
    if (m_pQueueText != nullptr)
        m_pQueueText->setString(IntToString(nIndex));
}

void CMainSecondaryUI::SetTeamCombatValue(int nValue)
{
    if (m_pCombatText != nullptr)
        m_pCombatText->setString(IntToString(nValue));
}

void CMainSecondaryUI::SetNotGoBattlePicShow(int nSlot, bool bShow)
{
    // The range check protects the array: a caller passing 5 or -1 changes nothing.
    if (nSlot >= 0 && nSlot < SLOT_COUNT)
        SetShown(m_pNotGoBattle[nSlot], bShow);
}

bool CMainSecondaryUI::IsNotGoBattlePicShown(int nSlot) const
{
    // An invalid slot or an unbound control reads as not shown; the range is tested first so that
    // the array is not read outside its bounds.
    return nSlot >= 0 && nSlot < SLOT_COUNT && m_pNotGoBattle[nSlot] != nullptr && m_pNotGoBattle[nSlot]->isVisible();
}

void CMainSecondaryUI::SetNormalTaskHL(bool bShow)
{
    SetShown(m_pTaskHL, bShow);
}

void CMainSecondaryUI::SetRewardHL(bool bShow)
{
    SetShown(m_pRewardHL, bShow);
}

void CMainSecondaryUI::SetMailRedPointShow(bool bShow)
{
    SetShown(m_pMailRed, bShow);
}

void CMainSecondaryUI::SetFriendRedPointShow(bool bShow)
{
    SetShown(m_pFriendRed, bShow);
}

void CMainSecondaryUI::ChangeShopTips(bool bShow)
{
    SetShown(m_pShopTip, bShow);
}

void CMainSecondaryUI::SetSignInRedPointShow(bool bShow)
{
    SetShown(m_pSignInRed, bShow);
}

// The icon's user data serves as a flag: any non-null value means open. This lets the icon carry
// its own state without a separate field per function.
bool CMainSecondaryUI::IsIconOpen(const engine::ImageView* pIcon)
{
    return pIcon != nullptr && pIcon->getUserData() != nullptr;
}

void CMainSecondaryUI::CountIconOpen(engine::ImageView* pIcon, int nFuncRow)
{
    if (pIcon == nullptr)
        return;
    // Starts from closed, so a missing table, row or player leaves the icon grey, and an icon that
    // was open closes again when its condition no longer holds.
    pIcon->setGray(true);
    pIcon->setUserData(nullptr);
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CFuncOpenParam* pRow = pTables != nullptr ? pTables->GetData<CFuncOpenParam>(TABLE_FUNC_OPEN, nFuncRow) : nullptr;
    // With an open level of 15 in the row, level 14 stays closed and level 15 opens. The separate
    // player test matters for a row with open level 0, which the fallback level of 0 would
    // otherwise satisfy.
    if (pRow != nullptr && CPlayer::m_pInstance != nullptr && PlayerLevel() >= pRow->GetOpenLevel())
    {
        pIcon->setGray(false);
        // The 1 is a marker and not an address: it is compared with null in IsIconOpen and must
        // not be dereferenced.
        pIcon->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(1)));
    }
}

void CMainSecondaryUI::CountBossOpenState()
{
    CountIconOpen(m_pBossIcon, FUNC_OPEN_BOSS);
}

void CMainSecondaryUI::CountAnswerOpenState()
{
    CountIconOpen(m_pAnswerIcon, FUNC_OPEN_ANSWER);
}

void CMainSecondaryUI::CountShopOpenState()
{
    CountIconOpen(m_pShopIcon, FUNC_OPEN_SHOP);
}

// Recounts the same open states as OnShowPanel but leaves visibility alone, so controls hidden by
// level appear when the panel is next shown.
void CMainSecondaryUI::UpdateOpenState(CMsgParam& param)
{
    (void)param;
    CountBossOpenState();
    CountAnswerOpenState();
    CountShopOpenState();
    if (Screens() != nullptr)
    {
        if (CMainUI* pBars = Screens()->FindUI<CMainUI>(EUIType_MainUI))
            pBars->CountArenaOpenState();
    }
}

void CMainSecondaryUI::OnQuestionPlaza(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    // Reacts to the end of a touch only, so that one press opens the screen once. The icon's open
    // state is tested too, because the button can already be visible while the function is still
    // closed.
    if (IsTouchEnded(eType) && Screens() != nullptr && IsAnswerOpen())
        Screens()->ShowPanel(EUIType_QuestionplazaUI);
}

void CMainSecondaryUI::OnSettings(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    // Settings have no level condition, unlike the question plaza, and neither do the two handlers
    // below.
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_SystemUI);
}

void CMainSecondaryUI::OnRecharge(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_RechargeUI);
}

void CMainSecondaryUI::OnTouchGold(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanelDirect(EUIType_TouchGoldUI);
}
