/*
 * Runs the feeding screen: it shows the bag's experience items in slots, has the card list rebuilt
 * for the chosen tab, and turns a press on a card into feed requests. Messages drive it: a slot
 * click posts CardAddExp_SetItem, and a press arrives as a start followed by an end or a cancel.
 * The start arms a delay wait, whose end arms an interval wait, and FrameOnMove sends a feed once
 * that interval is done and no reply is pending. The reply redraws the row and slots and, while
 * the press lasts, arms the next interval.
 */
#include "UI/cards/CardAddExpUI.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Console.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/ListView.h"

#include "UI/cards/CardInfoUI.h"
#include "UI/cards/CardListItemUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemDetailUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/TableBtn.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "UI/framework/WaitEffect.h"
#include "cards/CardSend.h"
#include "cards/CardUIHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/PropsContainer.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/ItemParam.h"

const int CCardAddExpUI::TAG_TABS[TABS] = {4, 5, 6, 7};
// Holder i and box i belong to item slot i, so both arrays must keep the same order.
const int CCardAddExpUI::TAG_HOLDERS[ITEM_SLOTS] = {38, 40, 48, 50};
const int CCardAddExpUI::TAG_BOXES[ITEM_SLOTS] = {39, 41, 49, 51};

namespace
{
const int ALL_ELEMENTS = 7;
const int FEEDING_LIST = 9;
const int ITEM_BAG_EXP_TAB = 2;

constexpr auto Show = &CUIToolHelper::ShowCtrl;

// Null without a player; callers also take null as a card that is not owned.
const CCardData* OwnedCard(int nCardId)
{
    return ThePlayer() != nullptr ? ThePlayer()->GetCardContainer()->GetCardDataByItemID(nCardId) : nullptr;
}
} // namespace

CCardAddExpUI::CCardAddExpUI()
    : m_pTabs(new CTableBtn())
    , m_fStartDelay(ConfigFloat(EConfig_FeedStartDelay))
    , m_fInterval(ConfigFloat(EConfig_FeedInterval))
    , m_nReturnUI(EUIType_ItemPackageUI)
{
    // The widgets exist from here on but get a root in DoDataExchange, so users of m_pItems test
    // GetRoot() and not the pointer.
    for (CCardUI*& pItem : m_pItems)
        pItem = new CCardUI();
}

CCardAddExpUI::~CCardAddExpUI()
{
    m_nReturnUI = EUIType_ItemPackageUI;
    m_nReturnCard = 0;
    // The handlers were registered with this object as target, so they are removed before it goes;
    // a later message would otherwise call into freed memory.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    delete m_pTabs;
    m_pTabs = nullptr;
    for (CCardUI*& pItem : m_pItems)
    {
        // The root may still be a child of the item panel, so it is detached before its widget is
        // released.
        if (pItem->GetRoot() != nullptr)
            pItem->GetRoot()->removeFromParent();
        pItem->ReleaseUI();
        pItem->release();
        pItem = nullptr;
    }
}

bool CCardAddExpUI::InitUI(engine::Widget* pRoot)
{
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        // Names are matched as text, so the senders must use these exact strings, including the
        // spelling "Cancle".
        pMsg->RegisterMsg("CardAddExp_ClearItem", this, &CCardAddExpUI::OnClearItem);
        pMsg->RegisterMsg("CardAddExp_PushItem", this, &CCardAddExpUI::OnPushItem);
        pMsg->RegisterMsg("CardAddExp_Start", this, &CCardAddExpUI::OnStart);
        pMsg->RegisterMsg("CardAddExp_End", this, &CCardAddExpUI::OnEnd);
        pMsg->RegisterMsg("CardAddExp_Cancle", this, &CCardAddExpUI::OnCancel);
        pMsg->RegisterMsg("CardAddExp_SetItem", this, &CCardAddExpUI::OnSetItem);
        pMsg->RegisterMsg("CardAddExp_AddExp", this, &CCardAddExpUI::OnAddExpReply);
    }
    return CUIBase::InitUI(pRoot);
}

bool CCardAddExpUI::ReleaseUI()
{
    return CUIBase::ReleaseUI();
}

bool CCardAddExpUI::DoDataExchange()
{
    for (int i = 0; i < TABS; ++i)
        BindCtrl(m_pTabButtons[i], TAG_TABS[i]);
    BindCtrl(m_pList, TAG_LIST);
    BindCtrl(m_pBack, TAG_BACK);
    BindCtrl(m_pItemPanel, TAG_ITEM_PANEL);
    for (int i = 0; i < ITEM_SLOTS; ++i)
    {
        // These are looked up inside m_pItemPanel, so the panel has to be bound before this loop;
        // the fill mark needs m_pFill in the same way.
        BindCtrl(m_pHolders[i], m_pItemPanel, TAG_HOLDERS[i]);
        BindCtrl(m_pBoxes[i], m_pItemPanel, TAG_BOXES[i]);
    }
    BindCtrl(m_pFill, m_pItemPanel, TAG_FILL);
    BindCtrl(m_pFillMark, m_pFill, TAG_FILL_MARK);
    BindCtrl(m_pUnused[0], 20);
    BindCtrl(m_pUnused[1], m_pItemPanel, 54);
    Show(m_pFillMark, false);
    for (int i = 0; i < ITEM_SLOTS; ++i)
    {
        CCardUI* pItem = m_pItems[i];
        // A repeated call keeps a root that was already made; a widget that fails to initialise is
        // left without one and its slot is skipped.
        if (pItem->GetRoot() == nullptr && !pItem->InitUI(ECardUIType_ItemMaterial))
            continue;
        engine::Layout* pItemRoot = pItem->GetRoot();
        if (m_pHolders[i] != nullptr)
        {
            // The holder serves as a placement guide: its position and size are copied to the
            // item, then it is hidden.
            pItemRoot->setPosition(m_pHolders[i]->getPosition());
            pItemRoot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            pItemRoot->setContentSize(m_pHolders[i]->getContentSize());
            m_pHolders[i]->setVisible(false);
        }
        Show(m_pBoxes[i], false);
        // The parent test keeps a second binding from adding the same root twice.
        if (m_pItemPanel != nullptr && pItemRoot->getParent() == nullptr)
            m_pItemPanel->addChild(pItemRoot);
        pItemRoot->setVisible(false);
    }
    return true;
}

bool CCardAddExpUI::DoEventAdd()
{
    if (!AddTouchEvents<CCardAddExpUI>(
            {{m_pBack, &CCardAddExpUI::OnBack}, {m_pFill, &CCardAddExpUI::OnFill}}))
        return false;
    for (engine::Button* pTab : m_pTabButtons)
        m_pTabs->PushButton(pTab);
    m_pTabs->AddListenerEvent(this, &CCardAddExpUI::OnSelectBtn);
    return true;
}

// Each showing starts on the first tab with fill mode off and reads the bag anew, as its contents
// may have changed meanwhile.
void CCardAddExpUI::OnShowPanel()
{
    m_pTabs->SelectButton(0);
    Show(m_pFillMark, false);
    RefreshItems();
}

void CCardAddExpUI::OnHidePanel()
{
    m_vExpItems.clear();
    // The pressed head and row are forgotten before the clear message empties the list, so neither
    // pointer outlasts the rows here.
    m_pPressedHead = nullptr;
    m_pPressedRow = nullptr;
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->DispatchMsg("CardAddExp_ClearItem");
}

void CCardAddExpUI::OnSelectBtn(unsigned nIndex)
{
    CCardUIHelper* pLists = Logic() != nullptr ? Logic()->GetCardUIHelper() : nullptr;
    if (pLists == nullptr || nIndex >= TABS)
        return;
    // Tab 0 passes 7 as the element filter, while tab 2 passes its own index, 2.
    pLists->RefreshCardList(FEEDING_LIST, nIndex == 0 ? ALL_ELEMENTS : static_cast<int>(nIndex));
}

CCardUI* CCardAddExpUI::GetItemWidget(int nSlot) const
{
    return nSlot >= 0 && nSlot < ITEM_SLOTS ? m_pItems[nSlot] : nullptr;
}

engine::ImageView* CCardAddExpUI::GetSelectBox(int nSlot) const
{
    return nSlot >= 0 && nSlot < ITEM_SLOTS ? m_pBoxes[nSlot] : nullptr;
}

// Fill mode has no flag of its own: the visibility of the mark is the state, so hiding the mark
// also ends the mode.
bool CCardAddExpUI::IsFillMode() const
{
    return m_pFillMark != nullptr && m_pFillMark->isVisible();
}

// Slot i shows m_vExpItems[i], so the position in the sorted list is the slot. With five ids
// listed, the fifth gives -1 because it has no slot.
int CCardAddExpUI::SlotOf(int nItemId) const
{
    for (int i = 0; i < ITEM_SLOTS && i < static_cast<int>(m_vExpItems.size()); ++i)
    {
        if (m_vExpItems[i] == nItemId)
            return i;
    }
    return -1;
}

void CCardAddExpUI::RefreshItems()
{
    // All slots are hidden first, so the early returns below leave no stale item on show.
    for (CCardUI* pItem : m_pItems)
        Show(pItem->GetRoot(), false);
    CPlayer* pPlayer = ThePlayer();
    CItemHelper* pDraw = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    if (pPlayer == nullptr)
        return;
    const CPropsContainer* pBag = pPlayer->GetPropsContainer();
    m_vExpItems.clear();
    for (int i = 0; i < pBag->GetItemCount(); ++i)
    {
        const int nId = pBag->GetItemId(i);
        // Tested before the table lookup, so an unknown id above 999 is passed over and does not
        // stop the refresh.
        if (nId > MAX_EXP_ITEM_ID)
            continue;
        const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, nId);
        if (pItem == nullptr)
        {
            // A bag item the tables do not know: no slot is drawn.
            m_vExpItems.clear();
            return;
        }
        if (pItem->GetCardExp() != 0)
            m_vExpItems.push_back(nId);
    }
    // Sorting makes an item's slot independent of its place in the bag, and SlotOf relies on this
    // same order.
    std::sort(m_vExpItems.begin(), m_vExpItems.end());
    for (int i = 0; i < ITEM_SLOTS && i < static_cast<int>(m_vExpItems.size()); ++i)
    {
        CCardUI* pWidget = m_pItems[i];
        if (pWidget->GetRoot() == nullptr)
            continue;
        if (pDraw != nullptr)
            pDraw->ShowItem(pWidget, static_cast<unsigned int>(m_vExpItems[i]), EUIType_ItemPackageUI, true);
        pWidget->GetRoot()->setVisible(true);
        pWidget->GetRoot()->setIntUserData(m_vExpItems[i]);
        pWidget->RegisterClickEvent(this, static_cast<CCardUI::ClickHandler>(&CCardAddExpUI::OnClickItem));
    }
}

void CCardAddExpUI::OnClickItem(int nItemId)
{
    const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, nItemId);
    if (nItemId <= 0 || pItem == nullptr || pItem->GetType() != ITEM_TYPE_EXP)
        return;
    // The click is posted and not applied here, so a choice sent from elsewhere takes the same
    // path through OnSetItem.
    if (CMsgCenterMgr* pMsg = MsgCenter())
    {
        CMsgParam param(nItemId);
        pMsg->DispatchMsg("CardAddExp_SetItem", param);
    }
}

void CCardAddExpUI::OnSetItem(CMsgParam& param)
{
    m_nChosenItem = param.GetInt();
    const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, m_nChosenItem);
    if (pItem == nullptr || pItem->GetCardExp() == 0)
        return;
    // An item in no slot gives -1, which matches no index and so hides all the boxes.
    const int nSlot = SlotOf(m_nChosenItem);
    for (int i = 0; i < ITEM_SLOTS; ++i)
        Show(m_pBoxes[i], i == nSlot);
}

void CCardAddExpUI::OnFill(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && m_pFillMark != nullptr)
        m_pFillMark->setVisible(!m_pFillMark->isVisible());
}

void CCardAddExpUI::OnClearItem(CMsgParam&)
{
    if (m_pList != nullptr)
        m_pList->removeAllItems();
}

void CCardAddExpUI::OnPushItem(CMsgParam& param)
{
    // The message carries an untyped object and the cast checks nothing, so the sender must pass a
    // CCardListItemUI.
    auto* pRow = static_cast<CCardListItemUI*>(param.GetObj());
    if (m_pList != nullptr && pRow != nullptr && pRow->GetRootWidget() != nullptr)
        m_pList->pushBackCustomItem(pRow->GetRootWidget());
}

// --- the press

void CCardAddExpUI::OnStart(CMsgParam& param)
{
    engine::consoleWrite("CCardAddExpUI::ClickStart\n");
    // The head comes from the row and side: the int carries no pointer.
    m_pPressedRow = static_cast<CCardListItemUI*>(param.GetObj());
    m_nPressedSide = static_cast<int>(param.GetFloat());
    m_pPressedHead = m_pPressedRow != nullptr ? m_pPressedRow->GetHeadUI(m_nPressedSide) : nullptr;
    // The card id is read from the head's root now and kept, so later feeds and replies do not
    // depend on the head. Without a head it is 0.
    m_nPressedCard = m_pPressedHead != nullptr && m_pPressedHead->GetRoot() != nullptr
                         ? m_pPressedHead->GetRoot()->getIntUserData()
                         : 0;
    m_bPressing = true;
    // A wait left from an earlier press must stop first, or its callback would change the flags of
    // this press.
    StopWait();
    m_bStartDelayRunning = true;
    auto* pWait = new CWaitEffect(m_pRoot, m_fStartDelay, true);
    pWait->RegisterCallBack(this, &CCardAddExpUI::OnStartDelayEnd);
    m_nCurWait = PlayEffectEvent(pWait);
}

void CCardAddExpUI::OnStartDelayEnd(int)
{
    m_bStartDelayRunning = false;
    // A press that has already ended arms no interval.
    if (m_bPressing)
        StartInterval();
}

void CCardAddExpUI::StartInterval()
{
    // Lowered before the wait starts, so FrameOnMove holds back until this interval has run out.
    m_bIntervalDone = false;
    auto* pWait = new CWaitEffect(m_pRoot, m_fInterval, true);
    pWait->RegisterCallBack(this, &CCardAddExpUI::OnIntervalEnd);
    m_nCurWait = PlayEffectEvent(pWait);
}

void CCardAddExpUI::OnIntervalEnd(int)
{
    // No feed is sent from here: the flag stays up until FrameOnMove finds that no reply is
    // pending, so a slow reply delays the feed but does not lose it.
    m_bIntervalDone = true;
}

void CCardAddExpUI::StopWait()
{
    CEventMgr* pEvents = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    // The id may belong to a wait that has already finished, so the event is looked up and its
    // type checked before it is stopped.
    if (m_nCurWait != 0 && pEvents != nullptr &&
        dynamic_cast<CWaitEffect*>(pEvents->FindEvent(m_nCurWait)) != nullptr)
        StopEffectEvent(m_nCurWait);
    m_nCurWait = 0;
}

void CCardAddExpUI::FrameOnMove(float)
{
    // A sent feed raises m_bReplyPending, so the following frames send nothing until the reply has
    // come and a new interval has passed.
    if (m_bPressing && !m_bReplyPending && !m_bStartDelayRunning && m_bIntervalDone)
        AddExp();
}

void CCardAddExpUI::OnEnd(CMsgParam&)
{
    engine::consoleWrite("CCardAddExpUI::ClickEnd\n");
    StopWait();
    m_bIntervalDone = false;
    m_bPressing = false;
    // Read before the flag is cleared: a lift during the start delay is a tap, which has fed
    // nothing yet. After the delay, FrameOnMove does the feeding and the lift adds none.
    const bool bTap = m_bStartDelayRunning;
    m_bStartDelayRunning = false;
    if (bTap)
        AddExp();
}

// Ends the press as OnEnd does, but without the tap's feed.
void CCardAddExpUI::OnCancel(CMsgParam&)
{
    engine::consoleWrite("CCardAddExpUI::ClickCancle\n");
    StopWait();
    m_bIntervalDone = false;
    m_bPressing = false;
    m_bStartDelayRunning = false;
}

void CCardAddExpUI::AddExp()
{
    if (FindRecord<CItemParam>(TABLE_ITEM, m_nChosenItem) == nullptr || ThePlayer() == nullptr)
        return;
    // A full card ends the press, so FrameOnMove stops asking.
    if (CCardUIHelper::CardMaxLevel(m_nPressedCard))
    {
        m_bPressing = false;
        return;
    }
    // Ending the press here also keeps the tip from appearing again on each frame of a held
    // finger.
    if (ThePlayer()->GetPropsContainer()->GetPropsNum(m_nChosenItem) <= 0)
    {
        if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
            Logic()->GetPromptHelper()->PromptInfo(EPrompt_CardFeed);
        m_bPressing = false;
        return;
    }
    if (IsFillMode())
        CCardSend::SendCardAddFullExp(m_nPressedCard, m_nChosenItem);
    else
        CCardSend::SendCardAddExp(m_nPressedCard, m_nChosenItem);
    m_bReplyPending = true;
}

void CCardAddExpUI::OnAddExpReply(CMsgParam& param)
{
    engine::consoleWrite("CCardAddExpUI::CardAddexp\n");
    // The slot is looked up before m_vExpItems is cleared, since SlotOf searches that list.
    const int nSlot = SlotOf(m_nChosenItem);
    if (nSlot >= 0 && ThePlayer() != nullptr &&
        ThePlayer()->GetPropsContainer()->GetPropsNum(m_nChosenItem) <= 0)
    {
        Show(m_pBoxes[nSlot], false);
        Show(m_pItems[nSlot]->GetRoot(), false);
    }
    m_vExpItems.clear();
    m_bReplyPending = false;
    UpdatePressedRow(param.GetBool());
    RefreshItems();
    // If a new press is still in its start delay, nothing is armed here; OnStartDelayEnd will do
    // it.
    if (m_bPressing && !m_bStartDelayRunning)
        StartInterval();
}

void CCardAddExpUI::UpdatePressedRow(bool bLevelUp)
{
    const CCardData* pCard = OwnedCard(m_nPressedCard);
    if (m_pPressedRow == nullptr || pCard == nullptr)
        return;
    m_pPressedRow->ShowCardAddExpSuc(m_nPressedSide);
    // A need of 0 would be a division by zero in the bar's fraction, so the row is left as it is.
    const int nNeed = pCard->GetCardCurLevelMaxExp(pCard->GetLevel());
    if (nNeed == 0)
        return;
    if (bLevelUp)
        m_pPressedRow->ShowCardLevelupEffect(m_nPressedSide);
    // The bar takes a fraction: 30 experience of 120 gives 0.25.
    m_pPressedRow->SetExpBar(m_nPressedSide, static_cast<float>(pCard->GetExp()) / static_cast<float>(nNeed));
    m_pPressedRow->SetLevel(m_nPressedSide, pCard->GetLevel());
    if (CCardUIHelper::CardMaxLevel(pCard))
    {
        m_pPressedRow->ShowExpFull(m_nPressedSide, true);
        m_pPressedRow->SetCanUse(m_nPressedSide, false);
    }
}

void CCardAddExpUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    CUIManager* pScreens = Screens();
    if (!IsTouchEnded(eType) || pScreens == nullptr)
        return;
    if (m_nReturnUI == EUIType_CardInfoUI)
    {
        if (auto* pDetail = dynamic_cast<CItemDetailUI*>(pScreens->CreateGetUI(EUIType_ItemDetailUI, true)))
            pDetail->m_nUseExpItem = 0;
        if (OwnedCard(m_nReturnCard) == nullptr)
            return;
        pScreens->ShowPanel(EUIType_CardInfoUI);
        // Mode 1 makes the card detail's own back button lead to the card package.
        if (CCardInfoUI* pInfo = pScreens->FindUI<CCardInfoUI>(EUIType_CardInfoUI))
            pInfo->RefreshUIByItemID(m_nReturnCard, 1);
    }
    else if (m_nReturnUI == EUIType_ItemPackageUI)
    {
        pScreens->ShowPanel(EUIType_ItemPackageUI);
        if (CMsgCenterMgr* pMsg = MsgCenter())
        {
            CMsgParam param(ITEM_BAG_EXP_TAB);
            pMsg->DispatchMsg("ItemUI_ShowTable", param);
        }
    }
}
