/*
 * Plays the drops of one sweep run into a row of slots, one at a time. SetMopNum loads a run and
 * starts the first drop; each finished drop animation calls back into this class, which fills the
 * next slot, cards first and then items. A card also opens the reveal screen, and the chain waits
 * for that screen's end message before it goes on. When a run has no more to show, the helper is
 * told to move on; SetMopExtraItem plays the stage's extra sweep items the same way and ends the
 * playback.
 */
#include "UI/dungeon/MopUpDropListUI.h"

#include <map>

#include "engine/Layout.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "Support/Utility.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "dungeon/MopUpUIHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/FubenBase.h"

engine::Layout* CMopUpDropListUI::m_pPanelTemplate = nullptr;

namespace
{
const char* const KEY_CARD_SHOW = "Card_Show";
const char* const KEY_CARD_SHOW_END = "PlayCardEffectEnd";

CMopUpUIHelper* Helper()
{
    return Logic() != nullptr ? Logic()->GetMopUpUIHelper() : nullptr;
}

} // namespace

CMopUpDropListUI::~CMopUpDropListUI()
{
    // Unregistered before the rest is torn down, so that the end message can't reach a destroyed
    // list.
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RemoveRegister(this);
    for (CCardUI*& pCard : m_arrCard)
    {
        if (pCard != nullptr)
        {
            pCard->ReleaseUI();
            pCard->release();
        }
        pCard = nullptr;
    }
    if (m_pRoot != nullptr)
        m_pRoot->release();
}

bool CMopUpDropListUI::Init()
{
    // This early return also keeps the message registration below from being made twice.
    if (m_pRoot != nullptr)
        return true;
    m_pRoot = CCardUI::CloneTemplate(m_pPanelTemplate, EUIType_MopUpDropListUI);
    if (m_pRoot == nullptr)
        return false;
    CUIBase::BindCtrl(m_pDrops, m_pRoot, TAG_DROPS);
    CUIBase::BindCtrl(m_pNothing, m_pRoot, TAG_NOTHING);
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        // The slot holders have consecutive tags, counted from the first.
        CUIBase::BindCtrl(m_arrHolder[i], m_pDrops, TAG_SLOT_FIRST + i);
        m_arrCard[i] = CCardUI::CreateInHolder(m_arrHolder[i], ECardUIType_CardHead);
    }
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->RegisterMsg(KEY_CARD_SHOW_END, this, &CMopUpDropListUI::CardAddEffect);
    return true;
}

void CMopUpDropListUI::ReleaseTemplate()
{
    if (m_pPanelTemplate != nullptr)
        m_pPanelTemplate->release();
    // Cleared so that the released template is not released or cloned from again.
    m_pPanelTemplate = nullptr;
}

void CMopUpDropListUI::Reset()
{
    CUIToolHelper::ShowCtrl(m_pNothing, false);
    for (engine::Widget* pHolder : m_arrHolder)
        CUIToolHelper::ShowCtrl(pHolder, false);
    // The slot index runs on through cards and items alike, while the other indexes count within
    // their own lists.
    m_nSlotIndex = 0;
    m_nCardIndex = 0;
    m_nItemIndex = 0;
    m_nExtraIndex = 0;
    // With the flag down, a reveal still open from an earlier run can't advance the new one when
    // it closes.
    m_bWaitCardShow = false;
}

void CMopUpDropListUI::ShowSlot(int nSlot)
{
    CUIToolHelper::ShowCtrl(m_arrHolder[nSlot], true);
    if (m_arrCard[nSlot] != nullptr)
        CUIToolHelper::ShowCtrl(m_arrCard[nSlot]->GetRoot(), true);
}

void CMopUpDropListUI::DrawCard(int nSlot, int nCardId)
{
    ShowSlot(nSlot);
    if (m_arrCard[nSlot] != nullptr)
        m_arrCard[nSlot]->SetCardHeadByItemID(EUIType_MopUpDropListUI, nCardId);
}

void CMopUpDropListUI::DrawItem(int nSlot, int nItemId, int nCount)
{
    ShowSlot(nSlot);
    CItemHelper* pItems = Logic() != nullptr ? Logic()->GetItemHelper() : nullptr;
    if (pItems != nullptr && m_arrCard[nSlot] != nullptr)
        pItems->ShowItemOrEquip(m_arrCard[nSlot], static_cast<unsigned int>(nItemId), EUIType_MopUpDropListUI,
                                nCount);
}

void CMopUpDropListUI::SetMopNum(int nRun)
{
    CUIToolHelper::ShowCtrl(m_pDrops, false);
    Reset();
    m_nMopNum = nRun;
    m_vCards.clear();
    m_vItems.clear();
    CMopUpUIHelper* pHelper = Helper();
    std::map<int, int> mapItems;
    if (pHelper != nullptr)
    {
        pHelper->GetMopDropCard(nRun, m_vCards);
        pHelper->GetMopDropItem(nRun, mapItems);
    }
    // The map gives one entry per item id in ascending order; the vector copy lets the callbacks
    // step through it by index.
    m_vItems.assign(mapItems.begin(), mapItems.end());
    if (m_vCards.empty() && m_vItems.empty())
    {
        CUIToolHelper::ShowCtrl(m_pNothing, true);
        // An empty run plays an animation too, because its callback is what moves the helper on to
        // the next run.
        CMopUpUIHelper::PlayDropAction(m_pNothing, this, &CMopUpDropListUI::PlayNothingCallBack);
        return;
    }
    CUIToolHelper::ShowCtrl(m_pDrops, true);
    if (!m_vCards.empty())
    {
        DrawCard(0, m_vCards[0]);
        CMopUpUIHelper::PlayDropAction(m_arrHolder[0], this, &CMopUpDropListUI::PlayCardEffectCallBack);
        // Only one drop is started here; the items follow from CardAddEffect after the last card.
        return;
    }
    DrawItem(0, m_vItems[0].first, m_vItems[0].second);
    CMopUpUIHelper::PlayDropAction(m_arrHolder[0], this, &CMopUpDropListUI::PlayItemEffectCallBack);
}

void CMopUpDropListUI::PlayNothingCallBack(int)
{
    if (CMopUpUIHelper* pHelper = Helper())
        pHelper->CountPlayNext();
}

void CMopUpDropListUI::PlayCardEffectCallBack(int)
{
    CMopUpUIHelper* pHelper = Helper();
    if (pHelper == nullptr || m_nCardIndex >= static_cast<int>(m_vCards.size()))
        return;
    // The reveal shows even when the result screen has gone; its close finds nothing waiting.
    ShowPanelDirect(EUIType_CardShowUI);
    // The message carries the card id, the name of the message to send back when the reveal ends,
    // and the negated card-get state.
    CMsgParam param(m_vCards[m_nCardIndex]);
    param.SetString(KEY_CARD_SHOW_END);
    param.SetBool(!pHelper->GetCardGetState());
    // Raised before the dispatch, so that an end message sent from within it is already accepted.
    m_bWaitCardShow = true;
    if (CMsgCenterMgr* pMsg = MsgCenter())
        pMsg->DispatchMsg(KEY_CARD_SHOW, param);
}

void CMopUpDropListUI::CardAddEffect(CMsgParam&)
{
    // Each initialised list registers for the same message, so this flag picks out the one whose
    // card is being revealed.
    if (!m_bWaitCardShow)
        return;
    m_bWaitCardShow = false;
    CMopUpUIHelper* pHelper = Helper();
    if (pHelper == nullptr || !pHelper->IsPlaying())
        return;
    // Once the slots are full the run counts as done, and drops beyond them are not shown.
    if (++m_nSlotIndex >= SLOT_COUNT)
    {
        pHelper->CountPlayNext();
        return;
    }
    // The items begin in the slot after the last card: given enough slots, two cards take slots 0
    // and 1 and the first item takes slot 2.
    if (++m_nCardIndex < static_cast<int>(m_vCards.size()))
    {
        DrawCard(m_nSlotIndex, m_vCards[m_nCardIndex]);
        CMopUpUIHelper::PlayDropAction(m_arrHolder[m_nSlotIndex], this,
                                       &CMopUpDropListUI::PlayCardEffectCallBack);
        return;
    }
    if (m_vItems.empty())
    {
        pHelper->CountPlayNext();
        return;
    }
    m_nItemIndex = 0;
    DrawItem(m_nSlotIndex, m_vItems[0].first, m_vItems[0].second);
    CMopUpUIHelper::PlayDropAction(m_arrHolder[m_nSlotIndex], this,
                                   &CMopUpDropListUI::PlayItemEffectCallBack);
}

void CMopUpDropListUI::PlayItemEffectCallBack(int)
{
    CMopUpUIHelper* pHelper = Helper();
    if (pHelper == nullptr || !pHelper->IsPlaying())
        return;
    // The slot is advanced and tested first, so when the slots run out the item index is left as
    // it was.
    if (++m_nSlotIndex >= SLOT_COUNT || ++m_nItemIndex >= static_cast<int>(m_vItems.size()))
    {
        pHelper->CountPlayNext();
        return;
    }
    DrawItem(m_nSlotIndex, m_vItems[m_nItemIndex].first, m_vItems[m_nItemIndex].second);
    CMopUpUIHelper::PlayDropAction(m_arrHolder[m_nSlotIndex], this,
                                   &CMopUpDropListUI::PlayItemEffectCallBack);
}

void CMopUpDropListUI::SetMopExtraItem()
{
    Reset();
    CUIToolHelper::ShowCtrl(m_pDrops, true);
    m_vItems.clear();
    CMopUpUIHelper* pHelper = Helper();
    const CFubenBase* pStage =
        pHelper != nullptr ? FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pHelper->GetFubenBaseId()) : nullptr;
    const std::vector<int> vPairs = pStage != nullptr ? pStage->GetSweepDrops() : std::vector<int>();
    // The drops are a flat list of id and count, so an empty or odd-length list is not played; the
    // playback is ended at once, as no callback would come to end it.
    if (pHelper == nullptr || vPairs.empty() || vPairs.size() % 2 != 0)
    {
        if (pHelper != nullptr)
            pHelper->PlayEnd();
        return;
    }
    // Stops at the slot count, so each entry has a slot. A pair with count 3 over 10 runs becomes
    // 30; the product is taken in long long and clamped, so a large one does not wrap around.
    for (size_t i = 0; i + 1 < vPairs.size() && m_vItems.size() < SLOT_COUNT; i += 2)
    {
        m_vItems.emplace_back(vPairs[i],
                              ClampToInt(static_cast<long long>(vPairs[i + 1]) * pHelper->GetMopNum()));
    }
    DrawItem(0, m_vItems[0].first, m_vItems[0].second);
    CMopUpUIHelper::PlayDropAction(m_arrHolder[0], this, &CMopUpDropListUI::PlayEffectExtraCallBack);
}

void CMopUpDropListUI::PlayEffectExtraCallBack(int)
{
    CMopUpUIHelper* pHelper = Helper();
    if (pHelper == nullptr || !pHelper->IsPlaying())
        return;
    // Slot and list index both start at 0 and move together, and the list is no longer than the
    // slots, so the check on the list also keeps the slot in range.
    ++m_nSlotIndex;
    if (++m_nExtraIndex >= static_cast<int>(m_vItems.size()))
    {
        pHelper->PlayEnd();
        return;
    }
    DrawItem(m_nSlotIndex, m_vItems[m_nExtraIndex].first, m_vItems[m_nExtraIndex].second);
    CMopUpUIHelper::PlayDropAction(m_arrHolder[m_nSlotIndex], this,
                                   &CMopUpDropListUI::PlayEffectExtraCallBack);
}
