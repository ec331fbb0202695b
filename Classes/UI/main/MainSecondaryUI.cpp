/*
 * Runs the home panel: five line-up slots, the buttons to other screens and the marks beside them.
 * DoDataExchange binds the controls by tag, DoEventAdd attaches the handlers, and OnShowPanel then
 * rebuilds the visible state from the player, the helpers and the tables. The slots are drawn by
 * CMainSecondaryHelper, which calls back into the setters here. Whether a function is open is kept
 * as user data on its icon, written by CountIconOpen when the panel is shown and again on the
 * update_open message. A button shows a screen, sends a request or prompts why it cannot.
 */
#include "UI/main/MainSecondaryUI.h"
#include "game/Roots.h"

#include <cstdint>

#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Text.h"

#include "Support/FormatArg.h"
#include "Support/Log.h"
#include "Support/Utility.h"
#include "UI/cards/CardAddExpUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/main/MainUI.h"
#include "arena/ArenaSend.h"
#include "cards/CardArmatureMgr.h"
#include "cards/CardUIHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "dungeon/SignInSend.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/BattleQueueHelper.h"
#include "shop/ShopHelper.h"
#include "shop/ShopSend.h"
#include "social/CommondSend.h"
#include "social/FriendHelper.h"
#include "social/FriendSend.h"
#include "social/MailHelper.h"
#include "social/MailSend.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/FuncOpenParam.h"
#include "tables/TableDataMgr.h"

namespace
{
const int TAG_PANEL = 4;
const int TAG_QUEUE_VIEW = 5074;
// The slot tables run in parallel: index 0 is the leader and 1 to 4 are the members, so one slot's
// tags must stand at the same index in all of them.
const int TAG_SLOT_PANEL[CMainSecondaryUI::SLOT_COUNT] = {4120, 4122, 4125, 4128, 4131};
const int TAG_SLOT_LEVEL[CMainSecondaryUI::SLOT_COUNT] = {4051, 4124, 4127, 4130, 4133};
const int TAG_SLOT_HOLDER[CMainSecondaryUI::SLOT_COUNT] = {4232, 4233, 4234, 4235, 4236};
const int TAG_SLOT_CARD_PIC[CMainSecondaryUI::SLOT_COUNT] = {4121, 4123, 4126, 4129, 4132};
const int TAG_SLOT_PIC_BOX[CMainSecondaryUI::SLOT_COUNT] = {4270, 4281, 4287, 4293, 4299};
const int TAG_SLOT_ELEMENT[CMainSecondaryUI::SLOT_COUNT] = {4201, 4203, 4204, 4205, 4206};
const int TAG_SLOT_EMPTY[CMainSecondaryUI::SLOT_COUNT] = {4479, 4480, 4481, 4482, 4483};
const int TAG_SLOT_STAR[CMainSecondaryUI::SLOT_COUNT] = {4274, 4280, 4286, 4292, 4298};
// One row per slot with three pictures each. The last row is not a run of consecutive numbers, so
// these tags cannot be computed from the slot.
const int TAG_SLOT_ADVANCE[CMainSecondaryUI::SLOT_COUNT][CMainSecondaryUI::ADVANCE_PIC_COUNT] = {
    {5233, 5234, 5235}, {5230, 5231, 5232}, {5227, 5228, 5229}, {5224, 5225, 5226}, {5154, 5222, 5223}};
// Runs downwards, from 5503 for slot 0 to 5495 for slot 4; sorting it would put the marks on the
// wrong slots.
const int TAG_NOT_GO_BATTLE[CMainSecondaryUI::SLOT_COUNT] = {5503, 5501, 5499, 5497, 5495};
const int TAG_COMBAT = 4100;
const int TAG_QUEUE = 4985;
const int TAG_CHANGE_QUEUE = 4732;
const int TAG_QUESTION_PLAZA = 410;
const int TAG_TASK = 411;
const int TAG_FRIEND = 412;
const int TAG_SETTINGS = 413;
const int TAG_CTRL_414 = 414;
const int TAG_SHOP = 415;
const int TAG_REWARD = 416;
const int TAG_SIGN_IN = 4620;
const int TAG_MAIL = 4621;
const int TAG_RECHARGE = 5411;
const int TAG_GUILD = 5631;
const int TAG_GUILD_PIC = 5630;
const int TAG_TOURNAMENT = 5295;
const int TAG_ITEM_PACKAGE = 5744;
const int TAG_TOUCH_GOLD = 5802;
const int TAG_RECHARGE_REWARD = 5926;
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
const int TAG_PAGE_VIEW = 5741;
const int TAG_PAGE_1 = 5771;
const int TAG_PAGE_2 = 5772;

// Row numbers in the function-open table. Each row holds the player level from which its function
// can be used.
const int FUNC_OPEN_BOSS = 2;
const int FUNC_OPEN_ANSWER = 3;
const int FUNC_OPEN_SHOP = 4;
// Shop 1, the common shop of the home panel.
const EShopType SHOP_COMMON = EShopType_First;
// Player levels from which the shop and the question plaza appear at all.
const int SHOP_SHOW_LEVEL = 12;
const int ANSWER_SHOW_LEVEL = 20;
const float SCROLL_BOUNCE = 25.0f;
const float SCROLL_EVENT_TIME = 2.0f;

const EPrompt PROMPT_EMPTY_QUEUE = static_cast<EPrompt>(44);
const EPrompt PROMPT_NO_FINAL = static_cast<EPrompt>(40);
const EPrompt PROMPT_LOCKED = static_cast<EPrompt>(63);
const EPrompt PROMPT_GUILD = static_cast<EPrompt>(65);

// Card-list kinds and the all-elements filter of the pickers.
const int LIST_LEADER = 2;
const int LIST_MEMBER = 3;
const int FILTER_ALL = 7;

// The kind that OpenTasks hands to the task manager; the three task buttons differ only in this
// value.
enum ETaskKind
{
    TASK_KIND_NORMAL = 0,
    TASK_KIND_REWARD = 1,
    TASK_KIND_RECHARGE = 2,
};

// Accepts null, so callers need not test a control that was not bound.
void SetShown(engine::Widget* pWidget, bool bShow)
{
    if (pWidget != nullptr)
        pWidget->setVisible(bShow);
}

// Gives 0 without a player, which keeps the shop and the question plaza hidden in ShowByLevel.
int PlayerLevel()
{
    return CPlayer::m_pInstance != nullptr ? CPlayer::m_pInstance->GetDynamicData()->GetCurLevel() : 0;
}

// A non-null result also proves that Logic() is not null; OnQueueSwipe relies on this.
CMainSecondaryHelper* Helper()
{
    return Logic() != nullptr ? Logic()->GetMainSecondaryHelper() : nullptr;
}

CBattleQueueHelper* Queues()
{
    return Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
}

void Prompt(EPrompt eId, const CFormatArgs& vecArgs = CFormatArgs())
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId, vecArgs);
}

void DebugLine(const char* szText)
{
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(std::string(szText));
}

// The arena's open state is shown by the main bars, so it has to be recounted there whenever the
// icons of this panel are.
void CountArenaOnBars()
{
    if (Screens() == nullptr)
        return;
    if (CMainUI* pBars = Screens()->FindUI<CMainUI>(EUIType_MainUI))
        pBars->CountArenaOpenState();
}
} // namespace

// The message centre was given this object in InitUI. The registration must end with the screen,
// or a later update_open would call into a destroyed object.
CMainSecondaryUI::~CMainSecondaryUI()
{
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
}

bool CMainSecondaryUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    // Without this registration the open states would be counted only when the panel is shown, and
    // a function that opens meanwhile would stay grey.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RegisterMsg("update_open", this, &CMainSecondaryUI::UpdateOpenState);
    return true;
}

// The slot's panel is bound first because the other controls are looked up under it, and the
// holder comes before the card picture inside it. nSlot indexes the tables unchecked, so it must
// lie between 0 and SLOT_COUNT - 1.
void CMainSecondaryUI::BindSlot(int nSlot)
{
    SMemberSlot& slot = m_arrSlot[nSlot];
    BindCtrl(slot.pPanel, m_pQueueView, TAG_SLOT_PANEL[nSlot]);
    BindCtrl(slot.pLevel, slot.pPanel, TAG_SLOT_LEVEL[nSlot]);
    BindCtrl(slot.pHolder, slot.pPanel, TAG_SLOT_HOLDER[nSlot]);
    BindCtrl(slot.pCardPic, slot.pHolder, TAG_SLOT_CARD_PIC[nSlot]);
    BindCtrl(slot.pPicBox, slot.pPanel, TAG_SLOT_PIC_BOX[nSlot]);
    BindCtrl(slot.pElement, slot.pPanel, TAG_SLOT_ELEMENT[nSlot]);
    BindCtrl(slot.pEmpty, slot.pPanel, TAG_SLOT_EMPTY[nSlot]);
    BindCtrl(slot.pStar, slot.pPanel, TAG_SLOT_STAR[nSlot]);
    for (int i = 0; i < ADVANCE_PIC_COUNT; ++i)
        BindCtrl(slot.pAdvance[i], slot.pPanel, TAG_SLOT_ADVANCE[nSlot][i]);
    BindCtrl(slot.pNotGoBattle, slot.pPanel, TAG_NOT_GO_BATTLE[nSlot]);
}

// Parents are bound before their children: the main panel first, the queue view before the slots
// in it, and the page view before its two pages. Moving a child ahead of its parent would search
// under a pointer that is not set yet.
bool CMainSecondaryUI::DoDataExchange()
{
    BindCtrl(m_pPanel, TAG_PANEL);
    BindCtrl(m_pQueueView, m_pPanel, TAG_QUEUE_VIEW);
    for (int i = 0; i < SLOT_COUNT; ++i)
        BindSlot(i);
    BindCtrl(m_pCombatText, m_pPanel, TAG_COMBAT);
    BindCtrl(m_pQueueText, m_pPanel, TAG_QUEUE);
    BindCtrl(m_pChangeQueueBtn, m_pPanel, TAG_CHANGE_QUEUE);
    BindCtrl(m_pQuestionPlazaBtn, m_pPanel, TAG_QUESTION_PLAZA);
    BindCtrl(m_pTaskBtn, m_pPanel, TAG_TASK);
    BindCtrl(m_pFriendBtn, m_pPanel, TAG_FRIEND);
    BindCtrl(m_pSettingsBtn, m_pPanel, TAG_SETTINGS);
    BindCtrl(m_pCtrl414, m_pPanel, TAG_CTRL_414);
    BindCtrl(m_pShopBtn, m_pPanel, TAG_SHOP);
    BindCtrl(m_pRewardBtn, m_pPanel, TAG_REWARD);
    BindCtrl(m_pSignInBtn, m_pPanel, TAG_SIGN_IN);
    BindCtrl(m_pMailBtn, m_pPanel, TAG_MAIL);
    BindCtrl(m_pRechargeBtn, m_pPanel, TAG_RECHARGE);
    BindCtrl(m_pGuildBtn, m_pPanel, TAG_GUILD);
    // The guild picture stays grey, in line with OnGuild, which answers a touch with a prompt
    // only.
    if (BindCtrl(m_pGuildPic, m_pPanel, TAG_GUILD_PIC) != nullptr)
        m_pGuildPic->setGray(true);
    BindCtrl(m_pTournamentBtn, m_pPanel, TAG_TOURNAMENT);
    BindCtrl(m_pItemPackageBtn, m_pPanel, TAG_ITEM_PACKAGE);
    BindCtrl(m_pTouchGoldBtn, m_pPanel, TAG_TOUCH_GOLD);
    BindCtrl(m_pRechargeRewardBtn, m_pPanel, TAG_RECHARGE_REWARD);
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
    BindCtrl(m_pPageView, m_pPanel, TAG_PAGE_VIEW);
    if (BindCtrl(m_pPage1, m_pPageView, TAG_PAGE_1) != nullptr)
        m_pPage1->setVisible(true);
    if (BindCtrl(m_pPage2, m_pPageView, TAG_PAGE_2) != nullptr)
        m_pPage2->setVisible(false);
    return true;
}

// The view must not be null; DoEventAdd tests it before each call. The horizontal direction set
// here is also what the swipe handlers check before they act.
void CMainSecondaryUI::SetUpScrollView(engine::ScrollView* pView)
{
    pView->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    pView->setBounceEnabled(true);
    pView->setUserBounceEnabled(true);
    pView->setUserBounceDistance(engine::Vec2(SCROLL_BOUNCE, SCROLL_BOUNCE));
    pView->setEventInterval(SCROLL_EVENT_TIME);
}

bool CMainSecondaryUI::DoEventAdd()
{
    // The listeners capture this, so the views must not fire them once the screen has been
    // destroyed. A view that was not bound is left out, and the buttons are still attached.
    if (m_pQueueView != nullptr)
    {
        SetUpScrollView(m_pQueueView);
        m_pQueueView->addEventListener([this](engine::Ref* pSender, engine::ScrollviewEventType eType)
                                       { OnQueueSwipe(pSender, eType); });
    }
    if (m_pPageView != nullptr)
    {
        SetUpScrollView(m_pPageView);
        m_pPageView->addEventListener([this](engine::Ref* pSender, engine::ScrollviewEventType eType)
                                      { OnPageSwipe(pSender, eType); });
    }
    // Slots 1 to 4 share OnMember, which ignores its sender, so a touch on any of them opens the
    // same picker. Slot 0 has its own handler because the leader is chosen on another screen.
    return AddTouchEvents<CMainSecondaryUI>({
        {m_arrSlot[0].pPanel, &CMainSecondaryUI::OnLeader},
        {m_arrSlot[1].pPanel, &CMainSecondaryUI::OnMember},
        {m_arrSlot[2].pPanel, &CMainSecondaryUI::OnMember},
        {m_arrSlot[3].pPanel, &CMainSecondaryUI::OnMember},
        {m_arrSlot[4].pPanel, &CMainSecondaryUI::OnMember},
        {m_pChangeQueueBtn, &CMainSecondaryUI::OnChangeQueue},
        {m_pQuestionPlazaBtn, &CMainSecondaryUI::OnQuestionPlaza},
        {m_pShopBtn, &CMainSecondaryUI::OnShop},
        {m_pTournamentBtn, &CMainSecondaryUI::OnTournament},
        {m_pTaskBtn, &CMainSecondaryUI::OnTasks},
        {m_pRewardBtn, &CMainSecondaryUI::OnRewards},
        {m_pRechargeRewardBtn, &CMainSecondaryUI::OnRechargeRewards},
        {m_pFriendBtn, &CMainSecondaryUI::OnFriends},
        {m_pMailBtn, &CMainSecondaryUI::OnMail},
        {m_pSignInBtn, &CMainSecondaryUI::OnSignIn},
        {m_pSettingsBtn, &CMainSecondaryUI::OnSettings},
        {m_pRechargeBtn, &CMainSecondaryUI::OnRecharge},
        {m_pTouchGoldBtn, &CMainSecondaryUI::OnTouchGold},
        {m_pItemPackageBtn, &CMainSecondaryUI::OnItemPackage},
        {m_pGuildBtn, &CMainSecondaryUI::OnGuild},
    });
}

void CMainSecondaryUI::OnShowPanel()
{
    DebugLine("9999999999999999999999999");
    SetShown(m_pPage1, true);
    SetShown(m_pPage2, false);

    CGameLogicMgr* pLogic = Logic();
    // The expression is false when the logic manager or the helper is missing, so an old red point
    // is switched off and does not linger. The mail point below works alike.
    SetFriendRedPointShow(pLogic != nullptr && pLogic->GetFriendHelper() != nullptr &&
                          pLogic->GetFriendHelper()->GetFriendApplyNum() > 0);
    SetMailRedPointShow(pLogic != nullptr && pLogic->GetMailHelper() != nullptr &&
                        pLogic->GetMailHelper()->GetNoReadMailNum() > 0);
    DebugLine("10101101010101010110101");

    CBattleQueueHelper* pQueues = Queues();
    if (pQueues != nullptr && Helper() != nullptr)
    {
        int nIndex = pQueues->GetNowBattleQueueIndex();
        // The home panel shows the normal line-ups only; a current index beyond them falls back to
        // line-up 1.
        if (nIndex > CBattleQueueHelper::MAX_NORMAL_INDEX)
            nIndex = 1;
        SetBattleQueueText(nIndex);
        // The order of these three calls matters. The line-up in use must be filled before it is
        // drawn, and the index must be stored before the redraw, because the not-in-battle marks
        // at its end read the stored index and not nIndex.
        Helper()->FillBattleQueue(nIndex);
        pQueues->SetNowBattleQueueIndex(nIndex);
        Helper()->RefreshBattleMemberLevel();
    }

    if (CPlayer* pPlayer = CPlayer::m_pInstance)
    {
        // Brought up to date before UpdataMainPageRedPoint below, which asks the task manager
        // whether a task is finished.
        pPlayer->GetTaskMgr()->RefreshIsHaveCompleteTask();
        SetSignInRedPointShow(pPlayer->GetSignInMgr()->GetCanSignIn());
    }
    if (Helper() != nullptr)
        Helper()->UpdataMainPageRedPoint();
    DebugLine("1212121212121212121212121112121");

    // The open states are counted before ShowByLevel runs, because it asks IsShopOpen when it
    // decides on the shop tip.
    CountBossOpenState();
    CountShopOpenState();
    CountAnswerOpenState();
    CountArenaOnBars();
    ShowByLevel();
    DebugLine("1313131313131313131313131313131313");
}

// Two separate gates apply. The level constants decide whether a button is seen at all, and the
// function-open table decides whether it works. At level 12 the shop appears, but if its row asked
// for level 15 its icon would stay grey and a touch would only prompt until then.
void CMainSecondaryUI::ShowByLevel()
{
    const bool bShop = PlayerLevel() >= SHOP_SHOW_LEVEL;
    SetShown(m_pShopBtn, bShop);
    SetShown(m_pShopIcon, bShop);
    SetShown(m_pShopCompanion, bShop);
    // The tip needs a visible shop, an open shop and a refresh that can be made. Starting from
    // false clears an old tip when one of them fails.
    bool bShopTip = false;
    if (bShop && IsShopOpen() && Logic() != nullptr && Logic()->GetShopHelper() != nullptr)
        bShopTip = Logic()->GetShopHelper()->IsCanFlushShop(SHOP_COMMON);
    ChangeShopTips(bShopTip);
    const bool bAnswer = PlayerLevel() >= ANSWER_SHOW_LEVEL;
    SetShown(m_pQuestionPlazaBtn, bAnswer);
    SetShown(m_pAnswerIcon, bAnswer);
    SetShown(m_pAnswerCompanion, bAnswer);
}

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

// Level 7 is written as LV:7. As in the other slot setters, a null from Slot makes the call do
// nothing.
void CMainSecondaryUI::SetBattleMemberLevel(int nSlot, int nLevel)
{
    SMemberSlot* pSlot = Slot(nSlot);
    if (pSlot != nullptr && pSlot->pLevel != nullptr)
        pSlot->pLevel->setString("LV:" + IntToString(nLevel));
}

// Takes the name of a texture file, unlike the setters below, which take a frame name and load it
// for this screen through LoadPlistTexture.
void CMainSecondaryUI::SetBattleMemberPic(int nSlot, const std::string& strFile)
{
    SMemberSlot* pSlot = Slot(nSlot);
    if (pSlot != nullptr && pSlot->pCardPic != nullptr && Screens() != nullptr)
        Screens()->LoadCtrlTexture(pSlot->pCardPic, strFile);
}

// The armature manager gets the same control that SetBattleMemberPic would fill, so
// SetBattleMemberPicPos applies to a slot with either kind of picture.
void CMainSecondaryUI::setBattleMemberArmature(int nSlot, const std::string& strFile,
                                               const std::string& strAction, float fScale, int nOffset)
{
    SMemberSlot* pSlot = Slot(nSlot);
    if (pSlot == nullptr || pSlot->pCardPic == nullptr || Logic() == nullptr ||
        Logic()->GetCardArmatureMgr() == nullptr)
        return;
    Logic()->GetCardArmatureMgr()->AddArmature(pSlot->pCardPic, strFile, strAction, fScale, nOffset);
}

void CMainSecondaryUI::SetBattleMemberPicPos(int nSlot, const engine::Vec2& pos)
{
    SMemberSlot* pSlot = Slot(nSlot);
    if (pSlot != nullptr && pSlot->pCardPic != nullptr)
        pSlot->pCardPic->setPosition(pos);
}

// The frame is loaded onto the slot's panel itself, the control that also takes the touches for
// the slot.
void CMainSecondaryUI::SetBattleMemberButtomPic(int nSlot, const std::string& strFrame)
{
    SMemberSlot* pSlot = Slot(nSlot);
    if (pSlot != nullptr && Screens() != nullptr)
        Screens()->LoadPlistTexture(EUIType_MainSecondaryUI, pSlot->pPanel, strFrame);
}

void CMainSecondaryUI::SetPictureBox(int nSlot, const std::string& strFrame)
{
    SMemberSlot* pSlot = Slot(nSlot);
    if (pSlot != nullptr && Screens() != nullptr)
        Screens()->LoadPlistTexture(EUIType_MainSecondaryUI, pSlot->pPicBox, strFrame);
}

void CMainSecondaryUI::SetProperyPic(int nSlot, const std::string& strFrame)
{
    SMemberSlot* pSlot = Slot(nSlot);
    if (pSlot != nullptr && Screens() != nullptr)
        Screens()->LoadPlistTexture(EUIType_MainSecondaryUI, pSlot->pElement, strFrame);
}

void CMainSecondaryUI::SetCardStar(int nSlot, const std::string& strFrame)
{
    SMemberSlot* pSlot = Slot(nSlot);
    if (pSlot != nullptr && Screens() != nullptr)
        Screens()->LoadPlistTexture(EUIType_MainSecondaryUI, pSlot->pStar, strFrame);
}

// All three pictures take the same frame. An empty name hides them and skips the load, so a card
// without such a frame does not show the one of the card before it.
void CMainSecondaryUI::SetBattleMemberJinJiePic(int nSlot, const std::string& strFrame)
{
    SMemberSlot* pSlot = Slot(nSlot);
    if (pSlot == nullptr)
        return;
    for (engine::ImageView* pAdvance : pSlot->pAdvance)
    {
        SetShown(pAdvance, !strFrame.empty());
        if (!strFrame.empty() && pAdvance != nullptr && Screens() != nullptr)
            Screens()->LoadPlistTexture(EUIType_MainSecondaryUI, pAdvance, strFrame);
    }
}

// Sets the visibility of the element picture and reports nothing back; IsShowNullMember does the
// same for the empty picture.
void CMainSecondaryUI::IsShowProperty(int nSlot, bool bShow)
{
    if (SMemberSlot* pSlot = Slot(nSlot))
        SetShown(pSlot->pElement, bShow);
}

void CMainSecondaryUI::IsShowNullMember(int nSlot, bool bShow)
{
    if (SMemberSlot* pSlot = Slot(nSlot))
        SetShown(pSlot->pEmpty, bShow);
}

void CMainSecondaryUI::SetNotGoBattlePicShow(int nSlot, bool bShow)
{
    if (SMemberSlot* pSlot = Slot(nSlot))
        SetShown(pSlot->pNotGoBattle, bShow);
}

// Indexes the array directly and so checks the range itself: -1, SLOT_COUNT and a slot whose mark
// was not bound all give false.
bool CMainSecondaryUI::IsNotGoBattlePicShown(int nSlot) const
{
    return nSlot >= 0 && nSlot < SLOT_COUNT && m_arrSlot[nSlot].pNotGoBattle != nullptr &&
           m_arrSlot[nSlot].pNotGoBattle->isVisible();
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

// The user data is a flag and not an address: any value but null means open, and it must never be
// followed as a pointer.
bool CMainSecondaryUI::IsIconOpen(const engine::ImageView* pIcon)
{
    return pIcon != nullptr && pIcon->getUserData() != nullptr;
}

// Decides for one icon whether its function is open and stores the answer on the icon itself, so
// the look and the state change together. Nothing is stored without an icon, and IsIconOpen then
// reports closed.
void CMainSecondaryUI::CountIconOpen(engine::ImageView* pIcon, int nFuncRow)
{
    if (pIcon == nullptr)
        return;
    // Closed is set before the lookup, so a missing table, row or player leaves the icon grey and
    // not open.
    pIcon->setGray(true);
    pIcon->setUserData(nullptr);
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CFuncOpenParam* pRow =
        pTables != nullptr ? pTables->GetData<CFuncOpenParam>(TABLE_FUNC_OPEN, nFuncRow) : nullptr;
    // The player is tested as well as the level, because PlayerLevel gives 0 without one and a row
    // with an open level of 0 would accept that. With an open level of 15, level 14 stays closed
    // and level 15 opens.
    if (pRow != nullptr && CPlayer::m_pInstance != nullptr && PlayerLevel() >= pRow->GetOpenLevel())
    {
        pIcon->setGray(false);
        // The number 1 is just a non-null mark; going through uintptr_t gives it the width of a
        // pointer before the cast.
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

// The content of the message is not used. The states are worked out afresh from the level and the
// tables, so receiving it twice gives the same result.
void CMainSecondaryUI::UpdateOpenState(CMsgParam& param)
{
    (void)param;
    CountBossOpenState();
    CountAnswerOpenState();
    CountShopOpenState();
    CountArenaOnBars();
}

// Passes the level the player needs as the argument of the prompt, or 0 when the table or the row
// is missing.
void CMainSecondaryUI::PromptLocked(int nFuncRow)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CFuncOpenParam* pRow =
        pTables != nullptr ? pTables->GetData<CFuncOpenParam>(TABLE_FUNC_OPEN, nFuncRow) : nullptr;
    Prompt(PROMPT_LOCKED, {pRow != nullptr ? pRow->GetOpenLevel() : 0});
}

void CMainSecondaryUI::OnQueueSwipe(engine::Ref* pSender, engine::ScrollviewEventType eType)
{
    (void)pSender;
    // The order of these tests counts: the helper is checked before the last test uses Logic(),
    // which cannot be null once a helper was found. Slow releases and other scroll events end
    // here.
    if (eType != engine::SCROLLVIEW_EVENT_QUICK_RELEASE || m_pQueueView == nullptr || Helper() == nullptr ||
        m_pQueueView->getDirection() != engine::ScrollView::Direction::HORIZONTAL ||
        Logic()->GetConfigMgr() == nullptr)
        return;
    const float fDistance = static_cast<float>(Logic()->GetConfigMgr()->GetInt(EConfig_LineUpSwipeDistance));
    const float fStart = m_pQueueView->getTouchStartLocation().x;
    const float fEnd = m_pQueueView->getTouchEndLocation().x;
    // The distance has to be exceeded, not just reached. With a start at 300 and a distance of
    // 100, an end at 150 moves to the next line-up, an end at 450 to the previous one, and an end
    // at 200 changes nothing.
    if (fStart - fDistance > fEnd)
        Helper()->ChangeBattleQueue(EUIType_MainSecondaryUI, true);
    else if (fStart + fDistance < fEnd)
        Helper()->ChangeBattleQueue(EUIType_MainSecondaryUI, false);
}

void CMainSecondaryUI::OnPageSwipe(engine::Ref* pSender, engine::ScrollviewEventType eType)
{
    (void)pSender;
    if (eType != engine::SCROLLVIEW_EVENT_QUICK_RELEASE || m_pPageView == nullptr || m_pPage1 == nullptr ||
        m_pPage2 == nullptr || m_pPageView->getDirection() != engine::ScrollView::Direction::HORIZONTAL ||
        Logic() == nullptr || Logic()->GetConfigMgr() == nullptr)
        return;
    const float fDistance = static_cast<float>(Logic()->GetConfigMgr()->GetInt(EConfig_LineUpSwipeDistance));
    const float fStart = m_pPageView->getTouchStartLocation().x;
    const float fEnd = m_pPageView->getTouchEndLocation().x;
    if (fStart - fDistance > fEnd || fStart + fDistance < fEnd)
        m_pPage1->setVisible(true);
}

void CMainSecondaryUI::OnLeader(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    // The picker is shown first and its card list is refreshed afterwards, with no element
    // filtered out. Without the card helper the screen still opens, but its list is not refreshed.
    Screens()->ShowPanel(EUIType_SetBattleLeaderUI);
    if (Logic() != nullptr && Logic()->GetCardUIHelper() != nullptr)
        Logic()->GetCardUIHelper()->RefreshCardList(LIST_LEADER, FILTER_ALL);
}

void CMainSecondaryUI::OnMember(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || Screens() == nullptr || Queues() == nullptr)
        return;
    // Members can be chosen only when the current saved line-up already holds a card; an empty one
    // gets the prompt and the picker stays shut.
    if (Queues()->GetBattleQueueSize(Queues()->GetNowBattleQueueIndex()) <= 0)
    {
        Prompt(PROMPT_EMPTY_QUEUE);
        return;
    }
    Screens()->ShowPanel(EUIType_SetBattleMemberUI);
    // Logic() needs no test here, because Queues() returned a helper above and can do so only
    // through it.
    if (Logic()->GetCardUIHelper() != nullptr)
        Logic()->GetCardUIHelper()->RefreshCardList(LIST_MEMBER, FILTER_ALL);
}

void CMainSecondaryUI::OnChangeQueue(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    // The button steps forward only; going back takes a swipe to the right.
    if (IsTouchEnded(eType) && Helper() != nullptr)
        Helper()->ChangeBattleQueue(EUIType_MainSecondaryUI, true);
}

void CMainSecondaryUI::OnQuestionPlaza(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    // The locked prompt names the level from the same table row that CountIconOpen used for this
    // icon, so the two agree. OnShop and OnTournament follow this pattern with their own rows.
    if (!IsAnswerOpen())
    {
        PromptLocked(FUNC_OPEN_ANSWER);
        return;
    }
    // The screen is created here before it is shown, so the two calls must keep this order.
    Screens()->CreateQuestionplazaUI();
    Screens()->ShowPanel(EUIType_QuestionplazaUI);
}

void CMainSecondaryUI::OnShop(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    if (!IsShopOpen())
    {
        PromptLocked(FUNC_OPEN_SHOP);
        return;
    }
    // The entry is noted before the goods are requested and the shop opens, so it is in place by
    // then. The shop is shown at once and does not wait for an answer to the request.
    if (Logic() != nullptr && Logic()->GetShopHelper() != nullptr)
        Logic()->GetShopHelper()->SetShopEntry(CShopHelper::SHOP_ENTRY_HOME);
    CShopSend::RequestFlushGood(false, SHOP_COMMON);
    Screens()->ShowPanel(EUIType_ShopUI);
}

void CMainSecondaryUI::OnTournament(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType))
        return;
    // The tournament goes by the row of the boss function. Once that is open, there must also be a
    // tournament, which a final id above 0 stands for; an id of 0 leads to a prompt of its own.
    if (!IsBossOpen())
    {
        PromptLocked(FUNC_OPEN_BOSS);
        return;
    }
    if (CPlayer::m_pInstance == nullptr || CPlayer::m_pInstance->GetFinalMgr()->GetFinalId() <= 0)
    {
        Prompt(PROMPT_NO_FINAL);
        return;
    }
    // Only the request goes out; this handler shows no screen itself.
    if (GameNet() != nullptr && GameNet()->GetArenaSend() != nullptr)
        GameNet()->GetArenaSend()->SendFinalInit();
}

void CMainSecondaryUI::OpenTasks(int nKind)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr || Screens() == nullptr)
        return;
    // Set before the branch, so the chosen kind is in place both when the screen opens now and
    // when the tasks must be fetched first.
    pPlayer->GetTaskMgr()->SetTaskType(nKind);
    // While the tasks are not loaded, a touch only requests them and the task screen is not shown
    // from here.
    if (pPlayer->GetTaskMgr()->IsLoaded())
        Screens()->ShowPanel(EUIType_TaskUI);
    else
        CCommondSend::SendGetTaskData();
}

void CMainSecondaryUI::OnTasks(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        OpenTasks(TASK_KIND_NORMAL);
}

void CMainSecondaryUI::OnRewards(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        OpenTasks(TASK_KIND_REWARD);
}

void CMainSecondaryUI::OnRechargeRewards(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        OpenTasks(TASK_KIND_RECHARGE);
}

// Asks for the friend list and shows nothing itself. Without a connection object or a friend
// sender the touch has no effect, and OnMail behaves alike.
void CMainSecondaryUI::OnFriends(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType) && GameNet() != nullptr && GameNet()->GetFriendSend() != nullptr)
        GameNet()->GetFriendSend()->SendBegFriendList();
}

void CMainSecondaryUI::OnMail(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType) && GameNet() != nullptr && GameNet()->GetMailSend() != nullptr)
        GameNet()->GetMailSend()->SendAskMailData(1, 1);
}

void CMainSecondaryUI::OnSignIn(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || CPlayer::m_pInstance == nullptr || Screens() == nullptr)
        return;
    // As with the tasks, the screen opens only on loaded data; otherwise the touch requests the
    // data and shows nothing.
    if (CPlayer::m_pInstance->GetSignInMgr()->IsLoaded())
        Screens()->ShowPanel(EUIType_SignInUI);
    else
        CSignInSend::InitSignIn();
}

void CMainSecondaryUI::OnSettings(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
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
    // Uses the direct way of showing a panel, unlike the other screens opened from here, which go
    // through ShowPanel.
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanelDirect(EUIType_TouchGoldUI);
}

void CMainSecondaryUI::OnItemPackage(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType) || Screens() == nullptr)
        return;
    // The feeding screen gets the item package as its return screen before the package opens. If
    // it cannot be created, this step is skipped and the package is shown all the same.
    if (CCardAddExpUI* pFeeding = Screens()->CreateCardAddExpUI())
        pFeeding->SetReturnUI(EUIType_ItemPackageUI);
    Screens()->ShowPanel(EUIType_ItemPackageUI);
}

void CMainSecondaryUI::OnGuild(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType))
        Prompt(PROMPT_GUILD);
}
