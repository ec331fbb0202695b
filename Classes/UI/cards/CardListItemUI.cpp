/*
 * Draws one list row made of two card halves and turns touches on them into actions. InitUI clones
 * the row from a shared template, binds both halves and places the equipment widgets, so it comes
 * before any drawing. A drawing call then stores the card id on the widgets of its half and the
 * row's kind in m_eKind. The touch handlers read both back: a package row opens the details or
 * offers to call the card, picker rows report to the list helper, and a feeding row sends
 * messages. One m_nCardId and one m_eKind serve both halves.
 */
#include "UI/cards/CardListItemUI.h"

#include <algorithm>
#include <string>

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"

#include "UI/cards/BlendChipConfirm.h"
#include "UI/cards/CardInfoUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/EquipHeadSmall.h"
#include "UI/cards/ItemDetailUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "arena/TrialCom.h"
#include "cards/CardHelper.h"
#include "cards/CardUIHelper.h"
#include "core/MsgCenterMgr.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "player/PropsContainer.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/EquipParam.h"

// Shared by all rows, which clone their roots from it. It is not tied to the life of a single row;
// ReleaseTemplate lets it go.
engine::Layout* CCardListItemUI::m_pPanelTemplate = nullptr;

namespace
{
const int TEXT_CALL_CARD = 76;
const int EFFECT_LEVEL_UP = 115;
const int EFFECT_ADD_EXP = 149;
// The battle queue index in which SetDiedPictureShow may mark a card as dead; in other queues the
// mark stays hidden.
const int CRUSADE_QUEUE = 13;
// The two view modes are written to CCardInfoUI::m_nNoSendCardType and must match its meanings: 1
// shows the improvement buttons, 2 is view only and refuses slot touches.
const int VIEW_OWNED = 1;
const int VIEW_NOT_OWNED = 2;
// The trigger modes tell the details screen where its back button leads, so the values must agree
// with those RefreshUIByItemID expects.
const int TRIGGER_PACKAGE = 1;
const int TRIGGER_LEADER = 5;
const int TRIGGER_MEMBER = 6;

constexpr auto Show = &CUIToolHelper::ShowCtrl;

constexpr auto SetText = &CUIToolHelper::SetCtrlText;

std::string LevelText(int nLevel)
{
    return "lv:" + std::to_string(nLevel);
}

CCardHelper* Rules()
{
    return ThePlayer() != nullptr ? ThePlayer()->GetCardHelper() : nullptr;
}

CCardUIHelper* Lists()
{
    return Logic() != nullptr ? Logic()->GetCardUIHelper() : nullptr;
}

// Without a player the bag counts as empty.
int BagCount(int nItemId)
{
    return ThePlayer() != nullptr ? ThePlayer()->GetPropsContainer()->GetPropsNum(nItemId) : 0;
}
} // namespace

// The equipment widgets are created once here and kept until the destructor. ReleaseUI only
// releases their UI, so methods may use m_apEquip entries without a null check while the row
// lives, though their root widgets can still be missing.
CCardListItemUI::CCardListItemUI()
{
    for (CEquipHeadSmall*& pEquip : m_apEquip)
        pEquip = new CEquipHeadSmall();
}

CCardListItemUI::~CCardListItemUI()
{
    ReleaseUI();
    for (SSide& side : m_aSide)
    {
        if (side.pHead != nullptr)
        {
            side.pHead->ReleaseUI();
            side.pHead->release();
        }
        side = SSide();
    }
    for (CEquipHeadSmall*& pEquip : m_apEquip)
    {
        pEquip->ReleaseUI();
        pEquip->release();
        pEquip = nullptr;
    }
}

// The pointer is cleared after the release, so a second call does nothing.
void CCardListItemUI::ReleaseTemplate()
{
    if (m_pPanelTemplate != nullptr)
        m_pPanelTemplate->release();
    m_pPanelTemplate = nullptr;
}

// Returns true at once when the root already exists, so listeners and heads are not set up twice.
// It fails when the template gives no clone or when a half lacks its button or head holder. The
// equipment comes last because InitEquip positions each widget by a holder that BindSide has
// found.
bool CCardListItemUI::InitUI()
{
    if (m_pRoot != nullptr)
        return true;
    engine::Layout* pRoot = CCardUI::CloneTemplate(m_pPanelTemplate, EUIType_CardListItemUI);
    if (pRoot == nullptr)
        return false;
    m_pRoot = pRoot;
    SetUIType(EUIType_CardListItemUI);
    for (int nSide = 0; nSide < SIDES; ++nSide)
        BindSide(nSide);
    for (int nSide = 0; nSide < SIDES; ++nSide)
    {
        SSide& side = m_aSide[nSide];
        if (side.pButton == nullptr)
            return false;
        // The side is captured by value, since one handler serves both buttons. The raw row
        // pointer is captured too, so the widgets must not deliver touches after the row is gone;
        // ReleaseUI detaches the root for that reason.
        side.pButton->addTouchEventListener([this, nSide](engine::Ref*, engine::TouchEventType eType)
                                            { OnGridTouch(nSide, eType); });
    }
    for (SSide& side : m_aSide)
    {
        if (side.pHeadHolder == nullptr)
            return false;
        if (side.pHead == nullptr)
            side.pHead = CCardUI::CreateInHolder(side.pHeadHolder, ECardUIType_CardHead);
        side.pHeadHolder->setTouchEnabled(true);
        // No side is needed here: CardHeadClick reads the card id from the holder that sent the
        // touch.
        side.pHeadHolder->addTouchEventListener([this](engine::Ref* pSender, engine::TouchEventType eType)
                                                { CardHeadClick(pSender, eType); });
    }
    for (int i = 0; i < EQUIP_WIDGETS; ++i)
        InitEquip(i);
    EnableCutClickCallBack(true);
    return true;
}

// Looks the controls up below the half's own cell, so both halves can share most tags. The red
// dot, chip-enough, exp-full and died pictures have a different tag per side, hence the arrays
// indexed by nSide. Slot holders have consecutive tags: slot 2 is TAG_FIRST_EQUIP + 2.
void CCardListItemUI::BindSide(int nSide)
{
    SSide& side = m_aSide[nSide];
    engine::Layout* pCell = BindCtrl(side.pCell, m_pRoot, nSide == 0 ? TAG_CELL_LEFT : TAG_CELL_RIGHT);
    BindCtrl(side.pButton, pCell, TAG_BUTTON);
    BindCtrl(side.pHeadHolder, pCell, TAG_HEAD);
    BindCtrl(side.pName, pCell, TAG_NAME);
    BindCtrl(side.pLevel, pCell, TAG_LEVEL);
    BindCtrl(side.pCheckBack, pCell, TAG_CHECK_BACK);
    BindCtrl(side.pCheck, pCell, TAG_CHECK);
    BindCtrl(side.pLock, pCell, TAG_LOCK);
    BindCtrl(side.pExpBar, pCell, TAG_EXP_BAR);
    BindCtrl(side.pExpFrame, pCell, TAG_EXP_FRAME);
    BindCtrl(side.pChipBar, pCell, TAG_CHIP_BAR);
    BindCtrl(side.pChipMark, pCell, TAG_CHIP_MARK);
    BindCtrl(side.pChipText, pCell, TAG_CHIP_TEXT);
    BindCtrl(side.pRedDot, pCell, TAG_RED_DOT[nSide]);
    BindCtrl(side.pChipEnough, pCell, TAG_CHIP_ENOUGH[nSide]);
    BindCtrl(side.pExpFull, pCell, TAG_EXP_FULL[nSide]);
    BindCtrl(side.pGlow, pCell, TAG_GLOW);
    BindCtrl(side.pDied, pCell, TAG_DIED[nSide]);
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot)
        BindCtrl(side.apEquipHolder[nSlot], pCell, TAG_FIRST_EQUIP + nSlot);
}

// Takes the root out of its list before dropping the row's reference, then releases the heads. Can
// be called repeatedly, because the root and the sides are reset to null.
bool CCardListItemUI::ReleaseUI()
{
    CUIBase::ReleaseUI();
    ClearAction();
    if (m_pRoot != nullptr)
    {
        // A root left in a list view would route touches to a row that is gone.
        DetachFromList(m_pRoot);
        m_pRoot->release();
    }
    m_pRoot = nullptr;
    for (SSide& side : m_aSide)
    {
        CCardUI* pHead = side.pHead;
        if (pHead != nullptr)
        {
            pHead->ReleaseUI();
            pHead->release();
        }
        // Clears every control pointer of the half along with the head, since those controls
        // belonged to the released root.
        side = SSide();
    }
    for (CEquipHeadSmall* pEquip : m_apEquip)
    {
        if (pEquip != nullptr)
            pEquip->ReleaseUI();
    }
    return true;
}

// An item that is null or has no parent is left alone, which covers a row that was never added to
// a list.
void CCardListItemUI::DetachFromList(engine::Widget* pItem)
{
    engine::Node* pParent = pItem != nullptr ? pItem->getParent() : nullptr;
    if (pParent == nullptr)
        return;
    // List items live in the list's inner container.
    if (auto* pList = dynamic_cast<engine::ListView*>(pParent->getParent()))
        pList->removeChild(pItem, true);
    else
        pItem->removeFromParent();
}

// The flag is inverted on its way to the button: true puts the cell buttons under the click guard,
// false exempts them. InitUI starts with true.
void CCardListItemUI::EnableCutClickCallBack(bool bEnable)
{
    for (SSide& side : m_aSide)
    {
        if (side.pButton != nullptr)
            side.pButton->setClickGuardExempt(!bEnable);
    }
}

// Affects only the head holders; the cell buttons keep their own touch state, which SetCanUse
// controls.
void CCardListItemUI::EnableClickHead(bool bEnable)
{
    for (SSide& side : m_aSide)
    {
        if (side.pHeadHolder != nullptr)
            side.pHeadHolder->setTouchEnabled(bEnable);
    }
}

// Hides the optional parts of a half so that a reused row shows nothing of its former card.
// Callers turn on what they need afterwards; calling this after drawing would hide the equipment
// slots again.
void CCardListItemUI::ResetUIState(int nSide)
{
    if (!IsSide(nSide))
        return;
    SSide& side = m_aSide[nSide];
    // A range-for over a braced list needs a single element type, so the bars and the text are
    // cast to Widget.
    for (engine::Widget* pCtrl :
         {side.pCheck, side.pCheckBack, side.pLock, static_cast<engine::Widget*>(side.pExpBar),
          side.pExpFrame, side.pChipMark, static_cast<engine::Widget*>(side.pChipBar),
          static_cast<engine::Widget*>(side.pChipText), side.pRedDot, side.pChipEnough, side.pExpFull,
          side.pDied})
        Show(pCtrl, false);
    if (side.pGlow != nullptr)
    {
        // A reused row may still blink from a summonable card.
        side.pGlow->stopAllActions();
        // Stopping a blink halfway could leave the glow faded, so full opacity is restored.
        side.pGlow->setOpacity(255);
        // The glow depends on the item detail screen, which is created here if it does not exist
        // yet.
        CItemDetailUI* pDetail = nullptr;
        if (Screens() != nullptr)
        {
            pDetail = Screens()->FindUI<CItemDetailUI>(EUIType_ItemDetailUI);
            if (pDetail == nullptr)
                pDetail = dynamic_cast<CItemDetailUI*>(Screens()->CreateGetUI(EUIType_ItemDetailUI, true));
        }
        // A value of 1 shows the glow and 0 hides it. With any other value, or without the screen,
        // its visibility stays as it was.
        if (pDetail != nullptr && (pDetail->m_nUseExpItem == 0 || pDetail->m_nUseExpItem == 1))
            side.pGlow->setVisible(pDetail->m_nUseExpItem == 1);
    }
    // Holder and equipment widget are hidden separately because InitEquip adds the widget beside
    // the holder, not inside it. The widgets of both sides lie in one array: side 1, slot 2 is
    // index SLOTS + 2.
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot)
    {
        Show(side.apEquipHolder[nSlot], false);
        CEquipHeadSmall* pEquip = m_apEquip[nSide * SLOTS + nSlot];
        Show(pEquip->GetRootWidget(), false);
    }
}

// The lock and the empty check box exclude each other: showing one hides the other.
void CCardListItemUI::SetLockPictureShow(int nSide, bool bShow)
{
    if (!IsSide(nSide))
        return;
    Show(m_aSide[nSide].pLock, bShow);
    Show(m_aSide[nSide].pCheckBack, !bShow);
}

void CCardListItemUI::SetCheckPictureShow(int nSide, bool bShow)
{
    if (IsSide(nSide))
        Show(m_aSide[nSide].pCheck, bShow);
}

void CCardListItemUI::SetCheckBackPic(int nSide, bool bShow)
{
    if (IsSide(nSide))
        Show(m_aSide[nSide].pCheckBack, bShow);
}

void CCardListItemUI::SetCanUse(int nSide, bool bCanUse)
{
    if (!IsSide(nSide) || m_aSide[nSide].pButton == nullptr)
        return;
    m_aSide[nSide].pButton->setBright(bCanUse);
    m_aSide[nSide].pButton->setTouchEnabled(bCanUse);
}

// Resets the half first, so other marks and the equipment have to be drawn after this call.
void CCardListItemUI::ShowExpBar(int nSide)
{
    if (!IsSide(nSide))
        return;
    ResetUIState(nSide);
    Show(m_aSide[nSide].pExpBar, true);
    Show(m_aSide[nSide].pExpFrame, true);
}

// Takes a fraction, not a percentage: 0.25 sets the bar to 25. The value is not clamped here, and
// the bar's visibility is not touched.
void CCardListItemUI::SetExpBar(int nSide, float fRatio)
{
    if (IsSide(nSide) && m_aSide[nSide].pExpBar != nullptr)
        m_aSide[nSide].pExpBar->setPercent(fRatio * 100.0f);
}

// The full mark replaces the glow: a half shows one or the other.
void CCardListItemUI::ShowExpFull(int nSide, bool bFull)
{
    if (!IsSide(nSide))
        return;
    Show(m_aSide[nSide].pExpFull, bFull);
    Show(m_aSide[nSide].pGlow, !bFull);
}

void CCardListItemUI::SetLevel(int nSide, int nLevel)
{
    if (IsSide(nSide))
        SetText(m_aSide[nSide].pLevel, LevelText(nLevel));
}

// Only the level text changes: false blanks it with a space, true leaves it as it is, and SetLevel
// writes it again.
void CCardListItemUI::SetCardVisible(int nSide, bool bVisible)
{
    if (IsSide(nSide) && !bVisible)
        SetText(m_aSide[nSide].pLevel, " ");
}

// Hiding a half also makes GetSideCardId return 0 for it.
void CCardListItemUI::ShowSide(int nSide, bool bShow)
{
    if (!IsSide(nSide))
        return;
    SSide& side = m_aSide[nSide];
    Show(side.pCell, bShow);
}

// Hides the mark first, so a reused half does not keep it. It returns only in the crusade queue
// and only for a card whose trial record has less than 1 HP; a card without a record counts as
// alive.
void CCardListItemUI::SetDiedPictureShow(int nSide, int nCardId)
{
    CPlayer* pPlayer = ThePlayer();
    if (!IsSide(nSide) || pPlayer == nullptr)
        return;
    Show(m_aSide[nSide].pDied, false);
    CBattleQueueHelper* pQueues = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    if (pQueues == nullptr || pQueues->GetNowBattleQueueIndex() != CRUSADE_QUEUE)
        return;
    const STrialCardInfo* pInfo = pPlayer->GetTrialCom()->GetMyCardInfoByCardId(nCardId);
    if (pInfo != nullptr && pInfo->nHp < 1)
        Show(m_aSide[nSide].pDied, true);
}

// Plays the effect on the head's root at an offset read from the configuration, so it does nothing
// until the head has been created.
void CCardListItemUI::PlayHeadEffect(int nSide, int nCombinId, EConfigType eX, EConfigType eY)
{
    if (!IsSide(nSide) || m_aSide[nSide].pHead == nullptr || m_aSide[nSide].pHead->GetRoot() == nullptr)
        return;
    PlayEffectEvent(new CEffectCombinEvent(nCombinId, m_aSide[nSide].pHead->GetRoot(),
                                           engine::Vec2(ConfigFloat(eX), ConfigFloat(eY)), 0.0f, 0.0f,
                                           false));
}

void CCardListItemUI::ShowCardLevelupEffect(int nSide)
{
    PlayHeadEffect(nSide, EFFECT_LEVEL_UP, EConfig_CardLevelUpEffectX, EConfig_CardLevelUpEffectY);
}

void CCardListItemUI::ShowCardAddExpSuc(int nSide)
{
    PlayHeadEffect(nSide, EFFECT_ADD_EXP, EConfig_CardAddExpEffectX, EConfig_CardAddExpEffectY);
}

CEquipHeadSmall* CCardListItemUI::GetEquipUI(int i) const
{
    return i >= 0 && i < EQUIP_WIDGETS ? m_apEquip[i] : nullptr;
}

// Splits the flat index back into side and slot: SLOTS + 2 gives side 1, slot 2. It has to stay
// the inverse of nSide * SLOTS + nSlot.
engine::Widget* CCardListItemUI::GetEquipImageView(int i) const
{
    return i >= 0 && i < EQUIP_WIDGETS ? m_aSide[i / SLOTS].apEquipHolder[i % SLOTS] : nullptr;
}

void CCardListItemUI::InitEquip(int i)
{
    CEquipHeadSmall* pEquip = GetEquipUI(i);
    engine::Widget* pHolder = GetEquipImageView(i);
    if (pEquip == nullptr || pHolder == nullptr || !pEquip->InitUI())
        return;
    engine::Widget* pEquipRoot = pEquip->GetRootWidget();
    pHolder->setVisible(true);
    const engine::Size& size = pEquipRoot->getContentSize();
    // Shifts the widget by half its own size from the holder's position: a holder at (100, 50) and
    // a 40 by 40 widget give (80, 30).
    pEquipRoot->setPosition(pHolder->getPosition() - engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    // The widget becomes a sibling of the holder, and only when it has no parent yet, so it is not
    // added twice.
    if (pEquipRoot->getParent() == nullptr && pHolder->getParent() != nullptr)
        pHolder->getParent()->addChild(pEquipRoot);
}

// Draws the slots for m_nCardId, not for an id of its own. That field holds the card drawn last in
// either half, so call this for a half before the other one is drawn. For a card the player does
// not own it returns without touching the slots.
void CCardListItemUI::ReflushEquip(int nSide)
{
    CPlayer* pPlayer = ThePlayer();
    CCardHelper* pRules = Rules();
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, m_nCardId);
    if (!IsSide(nSide) || pPlayer == nullptr || pParam == nullptr)
        return;
    const CCardData* pCard = pPlayer->GetCardContainer()->GetCardDataByItemID(m_nCardId);
    if (pCard == nullptr)
        return;
    for (int nSlot = 0; nSlot < SLOTS; ++nSlot)
    {
        CEquipHeadSmall* pEquip = m_apEquip[nSide * SLOTS + nSlot];
        if (pEquip->GetRootWidget() == nullptr)
            continue;
        const int nWorn = pCard->GetCurEquipID(nSlot);
        // An empty slot stands for the equipment the card needs there to advance, so the checks
        // below tell whether that piece can be had.
        const int nEquipId = nWorn > 0 ? nWorn : pParam->GetCardAdvanceNeedEquip(nSlot);
        const CEquipParam* pRecord = FindRecord<CEquipParam>(TABLE_EQUIP, nEquipId);
        if (pRecord == nullptr)
            continue;
        const bool bWorn = nWorn > 0;
        const bool bHeld = BagCount(nEquipId) > 0;
        const bool bLevel = pRules->CheckCardLevelByEquip(m_nCardId, nEquipId);
        const bool bListed = pRecord->GetStuffSize() > 0;
        const bool bComposable = pRules->CheckEquipComposeMaterial(nEquipId);
        // Writes to the shared helper: after the loop the field holds the last slot's equipment
        // that had a record. SetPackageOwnCardUI reads the same field, but before it calls this
        // method.
        pRules->m_nCheckEquipID = nEquipId;
        if (bWorn)
            pEquip->SetIcon(pRecord->GetIcon(), EUIType_CardListItemUI);
        pEquip->SetFrame(pRecord->GetQuality(), EUIType_EquipHeadSmall);
        pEquip->ShowEquipIcon(bWorn);
        pEquip->ShowFrame(bWorn);
        pEquip->SetEquipId(nEquipId);
        pEquip->HideAllWidget();
        // An empty slot is shown only if the needed piece is in the bag, or has a material list
        // and can be composed from what the player holds.
        Show(pEquip->GetRootWidget(), bWorn || bHeld || (bListed && bComposable));
        Show(m_aSide[nSide].apEquipHolder[nSlot], true);
        if (bWorn)
            continue;
        // Green means the piece is in the bag and the card's level is high enough, or it is not in
        // the bag but can be composed and has a material list or a sufficient level.
        if ((bHeld && bLevel) || (!bHeld && bComposable && (bListed || bLevel)))
            pEquip->ShowAddGreen(EUIType_CardPackageUI);
        // Yellow means the level is too low for a piece that is held or can be composed. For a
        // piece not held, composable and listed, with the level too low, both calls run, green
        // first and yellow after it.
        if (!bLevel && (bHeld || bComposable))
            pEquip->ShowAddYellow(EUIType_CardPackageUI);
    }
}

// Common start of the package halves: stores the id, sets the kind, resets the half and fills the
// head. Returns null when the half is not bound, and callers must then stop. The reset happens
// here, so whatever a caller shows has to follow this call.
CCardListItemUI::SSide* CCardListItemUI::BeginPackageHalf(int nSide, int nCardId, bool bCellData, bool bGray)
{
    if (!IsSide(nSide) || m_aSide[nSide].pCell == nullptr || m_aSide[nSide].pHeadHolder == nullptr)
        return nullptr;
    SSide& side = m_aSide[nSide];
    if (bCellData)
        side.pCell->setIntUserData(nCardId);
    // Read by CardHeadClick and GetSideCardId.
    side.pHeadHolder->setIntUserData(nCardId);
    m_eKind = ListItemType_Package;
    ResetUIState(nSide);
    side.pCell->setVisible(true);
    if (side.pHead != nullptr && side.pHead->GetRoot() != nullptr)
    {
        side.pHead->SetCardHeadByItemID(EUIType_CardListItemUI, nCardId);
        side.pHead->SetHeadPictureGray(bGray);
        // OnGridTouch takes the card id from the head's root, so this copy has to match the
        // holder's.
        side.pHead->GetRoot()->setIntUserData(nCardId);
    }
    return &side;
}

void CCardListItemUI::SetPackageOwnCardUI(int nSide, int nCardId)
{
    m_nCardId = nCardId;
    CPlayer* pPlayer = ThePlayer();
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    const CCardData* pCard =
        pPlayer != nullptr ? pPlayer->GetCardContainer()->GetCardDataByItemID(nCardId) : nullptr;
    // The half is begun only when both the owned card and its table record exist; otherwise it
    // keeps what it showed before.
    SSide* pSide =
        pCard != nullptr && pParam != nullptr ? BeginPackageHalf(nSide, nCardId, true, false) : nullptr;
    if (pSide == nullptr)
        return;
    SSide& side = *pSide;
    SetText(side.pName, pParam->GetName());
    SetLevel(nSide, pCard->GetLevel());
    const int nNeed = pCard->GetCardCurLevelMaxExp(pCard->GetLevel());
    // A need of 0 would divide by zero, so the bar then keeps its value. With 30 of 120 points the
    // ratio is 0.25. The bar itself remains hidden here, because the reset hid it and only
    // ShowExpBar shows it.
    if (nNeed != 0)
        SetExpBar(nSide, static_cast<float>(pCard->GetExp()) / static_cast<float>(nNeed));
    CCardHelper* pRules = pPlayer->GetCardHelper();
    // The order matters: m_nCheckEquipID is read only once CheckCardEquipCompound has returned
    // true, and before ReflushEquip overwrites it.
    Show(side.pRedDot, pRules->CheckCardState(nCardId) || pRules->CheckCardEquipState(nCardId) ||
                           (pRules->CheckCardEquipCompound(nCardId) &&
                            pRules->CheckCardLevelByEquip(nCardId, pRules->m_nCheckEquipID)));
    ReflushEquip(nSide);
    SetCanUse(nSide, true);
}

// Shared by the two not-owned looks: grey head, level 1 and the chip bar. With bEnough the count
// text stays hidden and the cell's own id is not updated. Returns false when nothing was drawn, so
// the caller adds no marks.
bool CCardListItemUI::DrawNotOwned(int nSide, int nCardId, bool bEnough)
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    SSide* pSide = ThePlayer() != nullptr && pParam != nullptr
                       ? BeginPackageHalf(nSide, nCardId, !bEnough, true)
                       : nullptr;
    if (pSide == nullptr)
        return false;
    SSide& side = *pSide;
    SetText(side.pName, pParam->GetName());
    SetText(side.pLevel, LevelText(1));
    Show(side.pChipMark, true);
    const int nNeed = pParam->GetCardMergeNeedItemNum();
    // Surplus chips are cut to the need: 45 held with 30 needed reads as 30 of 30, while 15 held
    // gives "15/30" and a half-full bar.
    const int nShown = std::min(BagCount(pParam->GetCardMergeNeedItemID()), nNeed);
    if (!bEnough)
    {
        SetText(side.pChipText, std::to_string(nShown) + "/" + std::to_string(nNeed));
        Show(side.pChipText, true);
    }
    if (side.pChipBar != nullptr)
    {
        // Nothing left to collect reads as full.
        const float fPercent =
            nNeed > 0 ? static_cast<float>(nShown) / static_cast<float>(nNeed) * 100.0f : 100.0f;
        side.pChipBar->setPercent(std::min(fPercent, 100.0f));
        side.pChipBar->setVisible(true);
    }
    return true;
}

void CCardListItemUI::SetPackageNoGetCardUI(int nSide, int nCardId)
{
    m_nCardId = nCardId;
    SetCanUse(nSide, true);
    DrawNotOwned(nSide, nCardId, false);
}

// The blink has to start after DrawNotOwned, because the reset inside it stops the glow's actions
// and may hide it.
void CCardListItemUI::SetPackageChipEnoughCardUI(int nSide, int nCardId)
{
    m_nCardId = nCardId;
    SetCanUse(nSide, true);
    if (!DrawNotOwned(nSide, nCardId, true))
        return;
    Show(m_aSide[nSide].pChipEnough, true);
    if (m_aSide[nSide].pGlow != nullptr)
    {
        m_aSide[nSide].pGlow->setVisible(true);
        PlayActionBlink(m_aSide[nSide].pGlow, 0);
    }
}

// Fills a half for a picker or the feeding list, with the kind given by the caller. Returns false
// for a card the player does not own. Unlike the package halves it does not reset the half, so
// marks of an earlier card stay unless the caller clears them first; a reset afterwards would hide
// the slots drawn here.
bool CCardListItemUI::AddCardInfoToList(EUIType eType, int nCardId, ListItemType eKind, int nSide)
{
    m_nCardId = nCardId;
    CPlayer* pPlayer = ThePlayer();
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    const CCardData* pCard =
        pPlayer != nullptr ? pPlayer->GetCardContainer()->GetCardDataByItemID(nCardId) : nullptr;
    if (pCard == nullptr || pParam == nullptr || !IsSide(nSide))
        return false;
    SSide& side = m_aSide[nSide];
    m_eKind = eKind;
    if (side.pHead != nullptr && side.pHead->GetRoot() != nullptr)
    {
        side.pHead->SetCardHeadByItemID(eType, nCardId);
        side.pHead->GetRoot()->setIntUserData(nCardId);
        side.pHead->SetHeadPictureGray(false);
    }
    if (side.pCell != nullptr)
    {
        side.pCell->setIntUserData(nCardId);
        side.pCell->setVisible(true);
    }
    if (side.pHeadHolder != nullptr)
        side.pHeadHolder->setIntUserData(nCardId);
    SetLevel(nSide, pCard->GetLevel());
    SetText(side.pName, pParam->GetName());
    // Only the leader picker clears the lock here; for other kinds the caller decides with
    // SetLockPictureShow.
    if (eKind == ListItemType_Leader)
        Show(side.pLock, false);
    const int nNeed = pCard->GetCardCurLevelMaxExp(pCard->GetLevel());
    if (nNeed != 0)
        SetExpBar(nSide, static_cast<float>(pCard->GetExp()) / static_cast<float>(nNeed));
    ReflushEquip(nSide);
    return true;
}

// Returns 0 for a hidden or unbound half, so a caller can skip it without a separate check.
int CCardListItemUI::GetSideCardId(int nSide) const
{
    const engine::Layout* pCell = GetCell(nSide);
    const engine::Widget* pHolder = GetHeadHolder(nSide);
    return pCell != nullptr && pCell->isVisible() && pHolder != nullptr ? pHolder->getIntUserData() : 0;
}

CCardUI* CCardListItemUI::GetHeadUI(int nSide) const
{
    return IsSide(nSide) ? m_aSide[nSide].pHead : nullptr;
}

engine::Layout* CCardListItemUI::GetCell(int nSide) const
{
    return IsSide(nSide) ? m_aSide[nSide].pCell : nullptr;
}

engine::Button* CCardListItemUI::GetCellButton(int nSide) const
{
    return IsSide(nSide) ? m_aSide[nSide].pButton : nullptr;
}

engine::Widget* CCardListItemUI::GetHeadHolder(int nSide) const
{
    return IsSide(nSide) ? m_aSide[nSide].pHeadHolder : nullptr;
}

engine::Widget* CCardListItemUI::GetSideCtrl(int nSide, int nTag) const
{
    const engine::Layout* pCell = GetCell(nSide);
    return pCell != nullptr ? pCell->getWidgetChildByTag(nTag) : nullptr;
}

// Shows the panel first and then looks it up, since the details are filled through the screen
// object. Without that object neither the card nor the return point is set.
void CCardListItemUI::OpenCardInfo(int nCardId, int nViewMode, int nTriggerMode)
{
    if (Screens() == nullptr)
        return;
    Screens()->ShowPanel(EUIType_CardInfoUI);
    CCardInfoUI* pInfo = Screens()->FindUI<CCardInfoUI>(EUIType_CardInfoUI);
    if (pInfo == nullptr)
        return;
    // Has to be set before the refresh, which applies the view mode to the buttons.
    pInfo->m_nNoSendCardType = nViewMode;
    pInfo->RefreshUIByItemID(nCardId, nTriggerMode);
    if (ThePlayer() != nullptr)
    {
        CFubenMgr* pFuben = ThePlayer()->GetFubenMgr();
        // Records the details screen and this card as the place the dungeon screens can go back
        // to.
        pFuben->m_nBackUIType = EUIType_CardInfoUI;
        pFuben->m_nBackParam = nCardId;
    }
}

void CCardListItemUI::CardHeadClick(engine::Ref* pSender, engine::TouchEventType eType)
{
    auto* pHolder = dynamic_cast<engine::Widget*>(pSender);
    if (!IsTouchEnded(eType) || pHolder == nullptr)
        return;
    const int nCardId = pHolder->getIntUserData();
    // A feeding row falls to the default, so a tap on its head opens nothing.
    switch (m_eKind)
    {
        case ListItemType_Package:
        {
            CPlayer* pPlayer = ThePlayer();
            if (pPlayer == nullptr)
                return;
            // Ownership is checked at the tap, not taken from the drawing, so a card gained in
            // between opens in the owned view.
            const bool bOwned = pPlayer->GetCardContainer()->GetCardDataByItemID(nCardId) != nullptr;
            OpenCardInfo(nCardId, bOwned ? VIEW_OWNED : VIEW_NOT_OWNED, TRIGGER_PACKAGE);
            break;
        }
        case ListItemType_Leader:
            OpenCardInfo(nCardId, VIEW_OWNED, TRIGGER_LEADER);
            break;
        case ListItemType_Member:
            OpenCardInfo(nCardId, VIEW_OWNED, TRIGGER_MEMBER);
            break;
        default:
            break;
    }
}

void CCardListItemUI::ButtonClickGridOne(engine::Ref*, engine::TouchEventType eType)
{
    OnGridTouch(0, eType);
}

void CCardListItemUI::ButtonClickGridTwo(engine::Ref*, engine::TouchEventType eType)
{
    OnGridTouch(1, eType);
}

// The object is an untyped pointer whose meaning depends on the key: the start message carries the
// row, cancel and end carry the side's head. A receiver must cast back to exactly that type. The
// side travels as a float, 0.0 or 1.0.
void CCardListItemUI::PostFeeding(const char* szKey, int nSide, bool bWithRow)
{
    CMsgCenterMgr* pCentre = Logic() != nullptr ? Logic()->GetMsgCenterMgr() : nullptr;
    if (pCentre == nullptr)
        return;
    // The row and the side, never a pointer squeezed into the int: the feeding screen takes
    // the side's head from the row.
    CMsgParam param;
    param.SetObj(bWithRow ? static_cast<void*>(this) : static_cast<void*>(m_aSide[nSide].pHead));
    param.SetFloat(static_cast<float>(nSide));
    pCentre->DispatchMsg(szKey, param);
}

// Expects a valid side, as the listeners supply. A half without a head has no card id to act on,
// so its touches are dropped.
void CCardListItemUI::OnGridTouch(int nSide, engine::TouchEventType eType)
{
    SSide& side = m_aSide[nSide];
    if (side.pHead == nullptr || side.pHead->GetRoot() == nullptr)
        return;
    const int nCardId = side.pHead->GetRoot()->getIntUserData();
    if (eType == engine::TOUCH_EVENT_BEGAN)
    {
        // In a feeding row a press sends the start message, and the later cancel or release sends
        // the matching stop. Other kinds react only to the release.
        if (m_eKind == ListItemType_AddExp)
            PostFeeding("CardAddExp_Start", nSide, true);
        return;
    }
    if (eType == engine::TOUCH_EVENT_CANCELED)
    {
        // The key must keep this exact spelling, because listeners are found by the string.
        if (m_eKind == ListItemType_AddExp)
            PostFeeding("CardAddExp_Cancle", nSide, false);
        return;
    }
    if (!IsTouchEnded(eType))
        return;
    switch (m_eKind)
    {
        case ListItemType_Package:
        {
            CPlayer* pPlayer = ThePlayer();
            const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
            if (pPlayer == nullptr || pParam == nullptr)
                return;
            // A package tap has three outcomes: an owned card opens in the owned view, one that
            // cannot be called yet opens view only, and one that can be called brings up the
            // confirmation with its price.
            if (pPlayer->GetCardContainer()->GetCardDataByItemID(nCardId) != nullptr)
            {
                OpenCardInfo(nCardId, VIEW_OWNED, TRIGGER_PACKAGE);
                return;
            }
            if (!pPlayer->GetCardHelper()->CheckCallCard(nCardId))
            {
                OpenCardInfo(nCardId, VIEW_NOT_OWNED, TRIGGER_PACKAGE);
                return;
            }
            CBlendChipConfirm* pPrompt = CBlendChipConfirm::Create("");
            // A negative price would turn into a huge number when cast to unsigned, so anything
            // not above 0 becomes 0.
            const uint64_t uCost = pParam->GetCardMergeNeedMoney() > 0
                                       ? static_cast<uint64_t>(pParam->GetCardMergeNeedMoney())
                                       : 0;
            pPrompt->SetCardId(nCardId);
            pPrompt->SetCost(uCost);
            pPrompt->SetHeld(pPlayer->GetDynamicData()->GetGold());
            pPrompt->PromptParam(TEXT_CALL_CARD, CFormatArgs{uCost});
            if (Logic() != nullptr && Logic()->GetMsgYesNoHelper() != nullptr)
                Logic()->GetMsgYesNoHelper()->PromptInfo(pPrompt);
            break;
        }
        case ListItemType_Member:
        {
            if (side.pCheck == nullptr || Lists() == nullptr)
                return;
            // The tick picture itself is the selection state: visible means chosen, and a tap
            // reverses it. When selecting, the picture is shown after the helper has run, so this
            // half ends up ticked whatever the helper did to it.
            if (side.pCheck->isVisible())
            {
                side.pCheck->setVisible(false);
                Lists()->AfterClickMemberButton(nCardId, false);
            }
            else
            {
                Lists()->AfterClickMemberButton(nCardId, true);
                side.pCheck->setVisible(true);
            }
            break;
        }
        case ListItemType_Leader:
            // The helper runs before the tick is shown, so the new leader stays ticked even if the
            // helper clears ticks. This row does not untick a former leader itself.
            if (Lists() != nullptr)
                Lists()->AfterClickLeaderButton(nCardId);
            Show(side.pCheck, true);
            break;
        case ListItemType_AddExp:
            PostFeeding("CardAddExp_End", nSide, false);
            break;
        default:
            break;
    }
}
