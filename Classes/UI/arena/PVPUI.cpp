/*
 * Fills and drives the challenge list from the player's PvP state. The PVPUI_RefRole message runs
 * OnRefRole, which writes the rank, the opponent slots, the challenge count and the cool-down
 * through small setters; between messages FrameOnMove redraws just the countdown. Taps send a
 * request, open another screen or raise a prompt. The widgets of a slot carry its index, so one
 * handler serves all three opponents. Besides its widgets the screen keeps the player id of each
 * slot and the second of the next countdown redraw.
 */
#include "UI/arena/PVPUI.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "Support/Utility.h"
#include "UI/arena/PVPBuyNumberConfir.h"
#include "UI/arena/PVPClearTimeConfir.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/shop/RechargePrompt.h"
#include "arena/PVPCom.h"
#include "arena/PvpSend.h"
#include "core/MsgCenterMgr.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"
#include "player/DynamicData.h"
#include "shop/ShopHelper.h"
#include "shop/ShopSend.h"
#include "tables/ConfigMgr.h"
#include "tables/ThewBuyParam.h"

namespace
{
const int TAG_DEFENCE = 27;
const int TAG_RULE = 5;
const int TAG_SHOP = 8;
const int TAG_RANK = 6;
const int TAG_REPORT = 7;
const int TAG_MY_RANK = 10;
const int TAG_CHALLENGES = 54;
const int TAG_BUY = 55;
const int TAG_CD_TEXT = 56;
const int TAG_CD_CAPTION = 57;
const int TAG_CLEAR_CD = 58;
const int TAG_REFRESH = 59;
const int TAG_NEW_RESULT = 2240;
// The array tags are indexed by slot: entry i of each array belongs to the same opponent panel.
const int TAG_PANEL[CPVPUI::ROLE_COUNT] = {29, 35, 44};
const int TAG_HEAD[CPVPUI::ROLE_COUNT] = {30, 37, 46};
const int TAG_NAME[CPVPUI::ROLE_COUNT] = {31, 38, 47};
const int TAG_ROLE_RANK[CPVPUI::ROLE_COUNT] = {32, 40, 49};
const int TAG_FIGHT[CPVPUI::ROLE_COUNT] = {18, 42, 51};
const int TAG_CHALLENGE[CPVPUI::ROLE_COUNT] = {34, 43, 52};
const int TAG_INFO[CPVPUI::ROLE_COUNT] = {28, 36, 45};

const int TEXT_BUY_RUNE_SHORT = 205;
const int TEXT_CLEAR_RUNE_SHORT = 206;
const int TEXT_BUY_CONFIRM = 208;
const int TEXT_CLEAR_CONFIRM = 209;
const int VIP_CLEAR_CD = 2; // the clear button shows from this VIP level
const int SHOP_TYPE_PVP = 5;
const long long SECONDS_PER_MINUTE = 60;

// Null while there is no player, so callers test the result before use.
CPVPCom* Pvp()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetPVPCom() : nullptr;
}

uint64_t Now()
{
    return Logic() != nullptr && Logic()->GetTimeMgr() != nullptr ? Logic()->GetTimeMgr()->GetTimestamp() : 0;
}

void Prompt(EPrompt eId)
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId);
}

// The price is the one parameter of the text, filled in before the prompt is handed over for
// display.
void ShowYesNo(CYesNoPrompt* pPrompt, int nTextId, int nPrice)
{
    pPrompt->PromptParam(nTextId, {nPrice});
    if (Logic() != nullptr && Logic()->GetMsgYesNoHelper() != nullptr)
        Logic()->GetMsgYesNoHelper()->PromptInfo(pPrompt);
}

// Reads back the index that DoDataExchange stored on the widget. A sender that is no widget gives
// -1, which SendChallengeInfo rejects with its range check.
int SlotOf(engine::Ref* pSender)
{
    engine::Widget* pWidget = dynamic_cast<engine::Widget*>(pSender);
    return pWidget != nullptr ? pWidget->getIntUserData() : -1;
}
} // namespace

CPVPUI::~CPVPUI()
{
    // The message centre was given a pointer to this screen, so the registration must end before
    // the object does.
    if (MsgCenter() != nullptr)
        MsgCenter()->RemoveRegister(this);
    for (CCardUI*& pHead : m_pHead)
        CCardUI::Destroy(pHead);
}

// Registers OnRefRole by message name. The handler ignores the message's parameter and reads the
// PvP state, so a sender must update that state before dispatching.
bool CPVPUI::InitUI(engine::Widget* pRoot)
{
    if (MsgCenter() != nullptr)
        MsgCenter()->RegisterMsg("PVPUI_RefRole", this, &CPVPUI::OnRefRole);
    return CUIBase::InitUI(pRoot);
}

bool CPVPUI::DoDataExchange()
{
    BindCtrl(m_pDefenceBtn, TAG_DEFENCE);
    BindCtrl(m_pRuleBtn, TAG_RULE);
    BindCtrl(m_pShopBtn, TAG_SHOP);
    BindCtrl(m_pRankBtn, TAG_RANK);
    BindCtrl(m_pReportBtn, TAG_REPORT);
    BindCtrl(m_pMyRank, TAG_MY_RANK);
    BindCtrl(m_pChallenges, TAG_CHALLENGES);
    BindCtrl(m_pBuyBtn, TAG_BUY);
    BindCtrl(m_pCDText, TAG_CD_TEXT);
    BindCtrl(m_pCDCaption, TAG_CD_CAPTION);
    BindCtrl(m_pClearCDBtn, TAG_CLEAR_CD);
    BindCtrl(m_pRefreshBtn, TAG_REFRESH);
    BindCtrl(m_pNewResult, TAG_NEW_RESULT);
    for (int i = 0; i < ROLE_COUNT; ++i)
    {
        BindCtrl(m_pPanel[i], TAG_PANEL[i]);
        // The slot's controls are looked up inside its own panel, so m_pPanel[i] has to be bound
        // first.
        BindCtrl(m_pHeadHolder[i], m_pPanel[i], TAG_HEAD[i]);
        BindCtrl(m_pName[i], m_pPanel[i], TAG_NAME[i]);
        BindCtrl(m_pRank[i], m_pPanel[i], TAG_ROLE_RANK[i]);
        BindCtrl(m_pFight[i], m_pPanel[i], TAG_FIGHT[i]);
        BindCtrl(m_pChallengeBtn[i], m_pPanel[i], TAG_CHALLENGE[i]);
        BindCtrl(m_pInfoBtn[i], m_pPanel[i], TAG_INFO[i]);
        // The index travels with the button and comes back through SlotOf when it is tapped.
        if (m_pChallengeBtn[i] != nullptr)
            m_pChallengeBtn[i]->setIntUserData(i);
        if (m_pInfoBtn[i] != nullptr)
            m_pInfoBtn[i]->setIntUserData(i);
        // A head made by an earlier call is kept, so binding again does not put a second one in
        // the holder.
        if (m_pHead[i] == nullptr)
            m_pHead[i] = CCardUI::CreateInHolder(m_pHeadHolder[i], ECardUIType_CardHead);
        if (m_pHead[i] != nullptr && m_pHead[i]->GetRoot() != nullptr)
        {
            m_pHead[i]->GetRoot()->setIntUserData(i);
            // The cast turns a CPVPUI member into CCardUI's handler type. It is valid only because
            // the target passed along is this screen.
            m_pHead[i]->RegisterClickEvent(this, static_cast<CCardUI::ClickHandler>(&CPVPUI::OnClickHead));
        }
    }
    return true;
}

bool CPVPUI::DoEventAdd()
{
    AddTouchEvents<CPVPUI>({{m_pDefenceBtn, &CPVPUI::OnClickDefence},
                            {m_pRuleBtn, &CPVPUI::OnClickRule},
                            {m_pShopBtn, &CPVPUI::OnClickShop},
                            {m_pRankBtn, &CPVPUI::OnClickRank},
                            {m_pReportBtn, &CPVPUI::OnClickReport},
                            {m_pBuyBtn, &CPVPUI::OnClickBuy},
                            {m_pClearCDBtn, &CPVPUI::OnClickClearCD},
                            {m_pRefreshBtn, &CPVPUI::OnClickRefresh}});
    for (int i = 0; i < ROLE_COUNT; ++i)
    {
        AddTouchEvent<CPVPUI>(m_pChallengeBtn[i], &CPVPUI::OnClickChallenge);
        AddTouchEvent<CPVPUI>(m_pInfoBtn[i], &CPVPUI::OnClickInfo);
    }
    return true;
}

// Gives 0 without a PvP state, which the callers treat as no cool-down.
long long CPVPUI::RemainingCoolDown()
{
    const CPVPCom* pPvp = Pvp();
    if (pPvp == nullptr)
        return 0;
    const uint64_t uNext = pPvp->GetChallengeTime();
    const uint64_t uNow = Now();
    // Both times are unsigned, so the smaller is taken from the larger and the sign is added
    // afterwards: next 100 and now 130 give -30 instead of wrapping to a huge number. The limit of
    // INT64_MAX keeps the cast in range.
    return uNext >= uNow ? static_cast<long long>(std::min<uint64_t>(uNext - uNow, INT64_MAX))
                         : -static_cast<long long>(std::min<uint64_t>(uNow - uNext, INT64_MAX));
}

void CPVPUI::OnRefRole(CMsgParam&)
{
    const CPVPCom* pPvp = Pvp();
    if (pPvp == nullptr)
        return;
    SetMyRank(pPvp->GetMyRank());
    for (int i = 0; i < ROLE_COUNT; ++i)
    {
        const CPVPCom::SRoleInfo* pRole = pPvp->GetRole(i);
        // Ranks count from 0, so 0 is a real rank and a negative one marks an empty slot. The
        // panel of an empty slot is hidden, and its old texts and id stay as they were.
        const bool bShown = pRole != nullptr && pRole->nRank >= 0;
        CUIToolHelper::ShowCtrl(m_pPanel[i], bShown);
        if (!bShown)
            continue;
        SetHead(i, pRole->nHeadCardId, pRole->nHeadStar);
        SetFight(i, pRole->nFight);
        SetName(i, pRole->strName);
        SetRank(i, pRole->nRank);
        // This id is what the info button and the head send later.
        SetDBID(i, pRole->uPlayerId);
    }
    const int nDaily = ConfigInt(EConfig_PvpDailyChallenges);
    // Left is daily plus bought minus used. With 10 a day, 2 bought and 7 used the text is 5/10;
    // with none used it is 12/10, because the right side stays the daily number. The sum is made
    // in long long and then clamped, so it cannot overflow an int.
    SetChallengeCount(
        ClampToInt(static_cast<long long>(nDaily) + pPvp->GetVipChallengeCount() - pPvp->GetChallengeCount()),
        nDaily);
    SetCDTime(RemainingCoolDown());
    ShowNewResult();
}

// The stored rank starts at 0 and the shown one at 1. Widening before the addition keeps the
// largest int from overflowing.
void CPVPUI::SetMyRank(int nRank)
{
    CUIToolHelper::SetCtrlText(m_pMyRank, std::to_string(static_cast<long long>(nRank) + 1));
}

void CPVPUI::SetChallengeCount(int nLeft, int nDaily)
{
    CUIToolHelper::SetCtrlText(m_pChallenges, std::to_string(nLeft) + "/" + std::to_string(nDaily));
}

void CPVPUI::SetHead(int nSlot, int nCardId, int nStar)
{
    CCardUI* pHead = nSlot >= 0 && nSlot < ROLE_COUNT ? m_pHead[nSlot] : nullptr;
    if (pHead == nullptr || pHead->GetRoot() == nullptr)
        return;
    // An id below 1 means there is no card to show; hiding the head keeps the previous opponent's
    // picture from staying visible.
    if (nCardId < 1)
    {
        pHead->GetRoot()->setVisible(false);
        return;
    }
    pHead->SetCardHeadByCardId(EUIType_PVPUI, nCardId);
    pHead->SetCardStar(EUIType_PVPUI, nStar);
    // Needed because an earlier refresh without a card may have hidden the head.
    pHead->GetRoot()->setVisible(true);
}

void CPVPUI::SetName(int nSlot, const std::string& strName)
{
    if (nSlot >= 0 && nSlot < ROLE_COUNT)
        CUIToolHelper::SetCtrlText(m_pName[nSlot], strName);
}

// Shown one higher than stored, as in SetMyRank.
void CPVPUI::SetRank(int nSlot, int nRank)
{
    if (nSlot >= 0 && nSlot < ROLE_COUNT)
        CUIToolHelper::SetCtrlText(m_pRank[nSlot], std::to_string(static_cast<long long>(nRank) + 1));
}

void CPVPUI::SetFight(int nSlot, int nFight)
{
    if (nSlot >= 0 && nSlot < ROLE_COUNT)
        CUIToolHelper::SetCtrlText(m_pFight[nSlot], std::to_string(nFight));
}

void CPVPUI::SetDBID(int nSlot, uint64_t uPlayerId)
{
    if (nSlot >= 0 && nSlot < ROLE_COUNT)
        m_uDBID[nSlot] = uPlayerId;
}

void CPVPUI::SetCDTime(long long nRemaining)
{
    // A passed cool-down is drawn as 00:00. 125 seconds become 02:05, and 3700 become 61:40, since
    // minutes do not roll over into hours.
    const long long nSeconds = std::max(nRemaining, 0LL);
    CUIToolHelper::SetCtrlText(
        m_pCDText, CTextFormat::Format("%02d:%02d", {ClampToInt(nSeconds / SECONDS_PER_MINUTE),
                                                     static_cast<int>(nSeconds % SECONDS_PER_MINUTE)}));
    ShowCD(nRemaining > 0);
}

void CPVPUI::ShowCD(bool bShown)
{
    CUIToolHelper::ShowCtrl(m_pCDCaption, bShown);
    CUIToolHelper::ShowCtrl(m_pClearCDBtn, bShown);
    CUIToolHelper::ShowCtrl(m_pCDText, bShown);
    const int nVip = ThePlayer() != nullptr ? ThePlayer()->GetDynamicData()->GetVipLevel() : 0;
    // Must come after the general switch above, which would show the button again. Below the VIP
    // level it stays hidden even while the cool-down and its caption are visible.
    if (nVip < VIP_CLEAR_CD)
        CUIToolHelper::ShowCtrl(m_pClearCDBtn, false);
}

// Called per frame but draws at most once per clock second: after a redraw at second 1000 the next
// comes at 1001.
void CPVPUI::FrameOnMove(float)
{
    const CPVPCom* pPvp = Pvp();
    const uint64_t uNow = Now();
    // The comparison lets equality through, so the second in which the cool-down reaches 0 is
    // still drawn and SetCDTime hides the controls. Later frames stop here.
    if (pPvp == nullptr || uNow < m_uNextRefresh || pPvp->GetChallengeTime() < uNow)
        return;
    SetCDTime(RemainingCoolDown());
    m_uNextRefresh = uNow + 1;
}

void CPVPUI::ShowNewResult()
{
    const CPVPCom* pPvp = Pvp();
    CUIToolHelper::ShowCtrl(m_pNewResult, pPvp != nullptr && pPvp->GetNewResult());
}

void CPVPUI::OnClickChallenge(engine::Ref* pSender, engine::TouchEventType eType)
{
    const CPVPCom* pPvp = Pvp();
    if (!IsTouchEnded(eType) || pPvp == nullptr)
        return;
    const int nSlot = SlotOf(pSender);
    // Rank and player id come from the PvP state at the moment of the tap, not from m_uDBID, which
    // the info request uses.
    if (const CPVPCom::SRoleInfo* pRole = pPvp->GetRole(nSlot))
        CPvpSend::SendPvpChallenge(nSlot, pRole->nRank, pRole->uPlayerId);
}

void CPVPUI::OnClickInfo(engine::Ref* pSender, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        SendChallengeInfo(SlotOf(pSender));
}

void CPVPUI::OnClickHead(int nSlot)
{
    SendChallengeInfo(nSlot);
}

// Shared by the info buttons and the heads. The range check protects the array access, also
// against the -1 that SlotOf can return.
void CPVPUI::SendChallengeInfo(int nSlot)
{
    if (nSlot >= 0 && nSlot < ROLE_COUNT)
        CPvpSend::SendGetPvpChallengeInfo(m_uDBID[nSlot]);
}

void CPVPUI::OnClickRefresh(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        CPvpSend::SendGetPvpChallengeList();
}

void CPVPUI::OnClickDefence(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || Logic() == nullptr || Logic()->GetBattleQueueHelper() == nullptr)
        return;
    // A defence line-up that is already loaded opens its screen at once. With an empty one this
    // handler sends the request and opens nothing itself.
    if (Logic()->GetBattleQueueHelper()->GetBattleQueueSize(CBattleQueueHelper::PVP_DEFENCE_INDEX) > 0)
        ShowPanelDirect(EUIType_PVPDefendUI);
    else
        CPvpSend::SendGetDefenceBattleQueue();
}

void CPVPUI::OnClickRule(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ShowPanelDirect(EUIType_PVPRuleUI);
}

// The callers request their data after this returns, so clearing the old rows cannot wipe the rows
// of the answer.
void CPVPUI::OpenRankUI(int nMode)
{
    ShowPanelDirect(EUIType_PVPRankUI);
    if (MsgCenter() == nullptr)
        return;
    MsgCenter()->DispatchMsg("PVPRank_SetUIType", nMode);
    MsgCenter()->DispatchMsg("PVPRank_ClearAllInfoUI");
}

void CPVPUI::OnClickRank(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    OpenRankUI(0);
    CPvpSend::SendGetPvpRank();
}

void CPVPUI::OnClickReport(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    OpenRankUI(1);
    CPvpSend::SendGetPvpResultList();
}

void CPVPUI::OnClickShop(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    // The shop entry is set and the PvP goods are requested before the shop screen is shown; the
    // screen opens without waiting for the answer.
    if (Logic() != nullptr && Logic()->GetShopHelper() != nullptr)
        Logic()->GetShopHelper()->SetShopEntry(CShopHelper::SHOP_ENTRY_PVP);
    CShopSend::RequestFlushGood(false, static_cast<EShopType>(SHOP_TYPE_PVP));
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_ShopUI);
}

// The tests run in a fixed order: the purchase limit, then whether a purchase is needed, then the
// price. A tap therefore gives at most one prompt.
void CPVPUI::OnClickBuy(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || pPlayer == nullptr)
        return;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    // The number of purchases allowed depends on the VIP level. Without a record for that level
    // the tap does nothing.
    const CThewBuyParam* pVip = FindRecord<CThewBuyParam>(TABLE_BUY_THEW, pData->GetVipLevel());
    if (pVip == nullptr)
        return;
    const CPVPCom* pPvp = pPlayer->GetPVPCom();
    if (pPvp->GetVipChallengeCount() >= pVip->GetBuyPvpNum())
    {
        Prompt(EPrompt_PvpBuyMax);
        return;
    }
    // A challenge is bought only while fewer than the daily number are left.
    if (pPvp->GetChallengeCount() == 0 || pPvp->GetChallengeCount() <= pPvp->GetVipChallengeCount())
    {
        // Having used no more than was bought means the full daily number is still left. With 2
        // bought, 2 used is refused here, while 3 used leaves one fewer than the daily number and
        // passes.
        Prompt(EPrompt_PvpBuy);
        return;
    }
    const int nPrice = ConfigInt(EConfig_PvpBuyPrice);
    // Holding exactly the price is enough. With less, the recharge prompt appears instead, and its
    // text is still given the price.
    if (pData->GetRune() < nPrice)
        ShowYesNo(CRechargePrompt::Create(""), TEXT_BUY_RUNE_SHORT, nPrice);
    else
        ShowYesNo(CPVPBuyNumberConfir::Create(""), TEXT_BUY_CONFIRM, nPrice);
}

void CPVPUI::OnClickClearCD(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsTouchEnded(eType) || pPlayer == nullptr)
        return;
    // Computed again at the tap, because the cool-down can run out while the button is still on
    // screen; nobody is then asked to pay for nothing.
    if (RemainingCoolDown() <= 0)
    {
        Prompt(EPrompt_PvpCoolDown);
        return;
    }
    const int nPrice = ConfigInt(EConfig_PvpClearCDPrice);
    if (pPlayer->GetDynamicData()->GetRune() < nPrice)
        ShowYesNo(CRechargePrompt::Create(""), TEXT_CLEAR_RUNE_SHORT, nPrice);
    else
        ShowYesNo(CPVPClearTimeConfir::Create(""), TEXT_CLEAR_CONFIRM, nPrice);
}
