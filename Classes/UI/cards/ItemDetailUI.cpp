/*
 * Shows one item or piece of equipment in one of three panels: bag detail, sale, or a card's
 * equipment slot. For the bag, RefItem loads the texts and ShowPanel picks panel and buttons, so
 * the caller needs both; for a slot, RefEquip does everything. The touch handlers work from the
 * ids stored by the last refresh, so that must come before any touch. They send a request or open
 * another screen and hand it the ids. CrossEquipment alone uses its own set of ids.
 */
#include "UI/cards/ItemDetailUI.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Button.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Text.h"

#include "Support/TextFormat.h"
#include "UI/cards/CardOriginSourceUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/EquipHeadBig.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "cards/CardHelper.h"
#include "cards/CardSend.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "shop/ShopSend.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/TableAttributeName.h"
#include "tables/TableDataMgr.h"

namespace
{
// Length limit given to CTextFormat::Format for the level lines of the slot view.
const size_t LINE_MAX = 255;

constexpr auto Show = &CUIToolHelper::ShowCtrl;

constexpr auto SetText = &CUIToolHelper::SetCtrlText;

int BagCount(int nId)
{
    // No player counts as none held, so callers can compare the result without a test of their
    // own.
    return ThePlayer() != nullptr ? ThePlayer()->GetPropsContainer()->GetPropsNum(nId) : 0;
}

void Prompt(EPrompt eId, int nValue)
{
    // Without the logic or its prompt helper the prompt is dropped silently.
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId, CFormatArgs{nValue});
}

const CTableAttributeName* AttributeNames()
{
    // Null before the tables exist; PushPropertyLines then prints the values without names.
    return Tables() != nullptr ? Tables()->FindTable<CTableAttributeName>(TABLE_ATTRIBUTE_NAME) : nullptr;
}

// One line of a description or property list.
void PushLine(engine::ListView* pList, const std::string& strText, float fSize)
{
    if (pList != nullptr)
        pList->pushBackCustomItem(engine::Text::create(strText, CItemDetailUI::LINE_FONT, fSize));
}

// "name+value" lines of the equipment's positive base properties; the value is the slot's
// strengthened one when bStrengthened.
void PushPropertyLines(engine::ListView* pList, const CEquipParam& equip, int nEquipId, int nLevel,
                       bool bStrengthened, bool bOwnSize)
{
    const CTableAttributeName* pNames = AttributeNames();
    const CCardHelper* pRules = ThePlayer() != nullptr ? ThePlayer()->GetCardHelper() : nullptr;
    for (int i = 0; i < CCardData::PROP_COUNT; ++i)
    {
        const float fBase = equip.GetEquipPropValue(i);
        // The base value decides, so a property with base 0 gets no line at any level.
        if (fBase <= 0.0f)
            continue;
        // Without the card rules the base value is shown even for a strengthened slot.
        const float fValue =
            bStrengthened && pRules != nullptr ? pRules->GetEquipPropertyValue(i, nLevel, nEquipId) : fBase;
        const std::string strName = pNames != nullptr ? pNames->GetAttributeName(i) : std::string();
        // The names table may give each property its own font size; the bag view uses one fixed
        // size for all lines.
        const float fSize = bOwnSize && pNames != nullptr
                                ? static_cast<float>(pNames->GetAttributeFontSize(i))
                                : static_cast<float>(CItemDetailUI::LINE_FONT_SIZE);
        // The cast cuts the fraction off and does not round: 12.9 is shown as "+12".
        PushLine(pList, strName + "+" + std::to_string(static_cast<int>(fValue)), fSize);
    }
}
} // namespace

CItemDetailUI::~CItemDetailUI()
{
    CCardUI::Destroy(m_pItemIcon);
    CEquipHeadBig::Destroy(m_pEquipIcon);
}

bool CItemDetailUI::DoDataExchange()
{
    BindCtrl(m_pClose, TAG_CLOSE);
    BindCtrl(m_pName, TAG_NAME);
    BindCtrl(m_pOwned, TAG_OWNED);
    BindCtrl(m_pIconHolder, TAG_ICON);
    // Hidden once here; no method below shows it again.
    if (BindCtrl(m_pHidden, TAG_HIDDEN) != nullptr)
        m_pHidden->setVisible(false);
    // The next controls are looked up inside this panel, so it has to be bound before them. The
    // sale and slot panels follow the same order.
    BindCtrl(m_pItemPanel, TAG_ITEM_PANEL);
    BindCtrl(m_pDesc, m_pItemPanel, TAG_DESC);
    BindCtrl(m_pDescList, m_pItemPanel, TAG_DESC_LIST);
    BindCtrl(m_pEquipDesc, m_pItemPanel, TAG_EQUIP_DESC);
    BindCtrl(m_pSellPrice, m_pItemPanel, TAG_SELL_PRICE);
    BindCtrl(m_pSourceA, m_pItemPanel, TAG_SOURCE_A);
    BindCtrl(m_pSourceB, m_pItemPanel, TAG_SOURCE_B);
    BindCtrl(m_pSellA, m_pItemPanel, TAG_SELL_A);
    BindCtrl(m_pSellB, m_pItemPanel, TAG_SELL_B);
    BindCtrl(m_pUse, m_pItemPanel, TAG_USE);
    BindCtrl(m_pCompound, m_pItemPanel, TAG_COMPOUND);
    BindCtrl(m_pSellPanel, TAG_SELL_PANEL);
    BindCtrl(m_pSellCountText, m_pSellPanel, TAG_SELL_COUNT);
    BindCtrl(m_pPlus, m_pSellPanel, TAG_PLUS);
    BindCtrl(m_pMinus, m_pSellPanel, TAG_MINUS);
    BindCtrl(m_pMax, m_pSellPanel, TAG_MAX);
    BindCtrl(m_pUnitPrice, m_pSellPanel, TAG_UNIT_PRICE);
    BindCtrl(m_pTotal, m_pSellPanel, TAG_TOTAL);
    BindCtrl(m_pConfirmSale, m_pSellPanel, TAG_CONFIRM_SALE);
    BindCtrl(m_pSlotPanel, TAG_SLOT_PANEL);
    BindCtrl(m_pPropList, m_pSlotPanel, TAG_PROP_LIST);
    BindCtrl(m_pSlotDesc, m_pSlotPanel, TAG_SLOT_DESC);
    BindCtrl(m_pLevelNoteOk, m_pSlotPanel, TAG_LEVEL_NOTE_OK);
    BindCtrl(m_pLevelNoteNeed, m_pSlotPanel, TAG_LEVEL_NOTE_NEED);
    BindCtrl(m_pPutOn, m_pSlotPanel, TAG_PUT_ON);
    BindCtrl(m_pStrengthen, m_pSlotPanel, TAG_STRENGTHEN);
    BindCtrl(m_pRecipe, m_pSlotPanel, TAG_RECIPE);
    BindCtrl(m_pSlotSource, m_pSlotPanel, TAG_SLOT_SOURCE);
    // Without a holder in a parent there is nowhere to attach the icons. The exchange still
    // succeeds, and the other methods test both icon pointers for null.
    engine::Node* pIconParent = m_pIconHolder != nullptr ? m_pIconHolder->getParent() : nullptr;
    if (pIconParent == nullptr)
        return true;
    // Both icons take the placeholder's place, centred on it.
    const engine::Size& size = m_pIconHolder->getContentSize();
    const engine::Vec2& anchor = m_pIconHolder->getAnchorPoint();
    // A position refers to the anchor point, so this shifts it to the middle: with anchor x 0,
    // position x 100 and width 80 the centre is 100 + 0.5 * 80 = 140. An anchor of 0.5 needs no
    // shift.
    const engine::Vec2 centre(m_pIconHolder->getPositionX() + (0.5f - anchor.x) * size.width,
                              m_pIconHolder->getPositionY() + (0.5f - anchor.y) * size.height);
    m_pIconHolder->setVisible(false);
    // A repeated exchange keeps the icon it already has instead of adding another over it.
    if (m_pItemIcon == nullptr)
    {
        CCardUI* pIcon = new CCardUI();
        // The member is set only after InitUI succeeds. An icon that failed is released at once,
        // and the next exchange tries again.
        if (pIcon->InitUI(ECardUIType_Image))
        {
            m_pItemIcon = pIcon;
            engine::Layout* pRoot = pIcon->GetRoot();
            pRoot->setContentSize(size);
            pRoot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            pRoot->setPosition(centre);
            pIconParent->addChild(pRoot);
        }
        else
            pIcon->release();
    }
    if (m_pEquipIcon == nullptr)
    {
        CEquipHeadBig* pEquip = new CEquipHeadBig();
        // The root is used straight away, so it is tested together with InitUI.
        if (pEquip->InitUI() && pEquip->GetRootWidget() != nullptr)
        {
            m_pEquipIcon = pEquip;
            engine::Widget* pRoot = pEquip->GetRootWidget();
            pRoot->setContentSize(size);
            pRoot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            pRoot->setPosition(centre);
            pIconParent->addChild(pRoot);
        }
        else
            pEquip->release();
    }
    return true;
}

bool CItemDetailUI::DoEventAdd()
{
    // Both sell buttons share a handler, and so do the three source buttons, because the views
    // differ only in which button of a kind they show.
    return AddTouchEvents<CItemDetailUI>({{m_pClose, &CItemDetailUI::OnClose},
                                          {m_pSellA, &CItemDetailUI::OnSell},
                                          {m_pSellB, &CItemDetailUI::OnSell},
                                          {m_pPlus, &CItemDetailUI::OnPlus},
                                          {m_pMinus, &CItemDetailUI::OnMinus},
                                          {m_pMax, &CItemDetailUI::OnMax},
                                          {m_pConfirmSale, &CItemDetailUI::OnConfirmSale},
                                          {m_pUse, &CItemDetailUI::OnUse},
                                          {m_pCompound, &CItemDetailUI::OnCompound},
                                          {m_pSourceA, &CItemDetailUI::OnSource},
                                          {m_pSourceB, &CItemDetailUI::OnSource},
                                          {m_pSlotSource, &CItemDetailUI::OnSource},
                                          {m_pPutOn, &CItemDetailUI::OnClickEquipBtn},
                                          {m_pStrengthen, &CItemDetailUI::OnStrengthen},
                                          {m_pRecipe, &CItemDetailUI::OnRecipe}});
}

void CItemDetailUI::SetOwnedCount(int nCount)
{
    SetText(m_pOwned, UIText(TEXT_OWNED) + std::to_string(nCount));
}

void CItemDetailUI::RefItem(int nId, int nCount)
{
    // Both loaders run on the same id, and each returns at once when its table has no such record,
    // so the caller need not know the kind. An id in both tables ends with the item's texts, which
    // are written last.
    m_nItemId = nId;
    // No card takes part in the bag view; -1 replaces the card of an earlier slot view.
    m_nCardId = -1;
    RefEquipItem(nCount);
    RefNomalItem(nCount);
    // Comes last because it prints the price and counts that the loaders have just set.
    RefUI();
}

void CItemDetailUI::RefNomalItem(int nCount)
{
    const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, m_nItemId);
    if (pItem == nullptr)
        return;
    m_nUnitPrice = pItem->GetSellPrice();
    if (m_pItemIcon != nullptr && Logic() != nullptr && Logic()->GetItemHelper() != nullptr)
        Logic()->GetItemHelper()->ShowItem(m_pItemIcon, static_cast<unsigned int>(m_nItemId),
                                           EUIType_ItemDetailUI, false);
    SetText(m_pName, pItem->GetName());
    CItemHelper::ColourByNameQuality(m_pName, pItem->GetNameQuality());
    // The list receives the description too but stays hidden; for an item the plain label below
    // shows it.
    if (m_pDescList != nullptr)
    {
        m_pDescList->removeAllItems();
        PushLine(m_pDescList, pItem->GetDesc(), LINE_FONT_SIZE);
        m_pDescList->setVisible(false);
    }
    SetText(m_pDesc, pItem->GetDesc());
    Show(m_pDesc, true);
    SetOwnedCount(nCount);
    // The sale limit is the count the caller passed, not one read from the bag here, so a stale
    // count also gives a stale limit.
    m_nSellMax = nCount;
    SetText(m_pSellPrice, std::to_string(m_nUnitPrice));
    SetText(m_pUnitPrice, std::to_string(m_nUnitPrice));
    m_nSellCount = 1;
    Show(m_pEquipDesc, false);
}

void CItemDetailUI::RefEquipItem(int nCount)
{
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, m_nItemId);
    if (pEquip == nullptr)
        return;
    m_nUnitPrice = pEquip->GetSellPrice();
    if (m_pEquipIcon != nullptr && Logic() != nullptr && Logic()->GetItemHelper() != nullptr)
    {
        Logic()->GetItemHelper()->ShowEquip(m_pEquipIcon, static_cast<unsigned int>(m_nItemId),
                                            EUIType_ItemDetailUI);
        m_pEquipIcon->ShowCount(false);
    }
    SetText(m_pName, pEquip->GetName());
    CItemHelper::ColourByNameQuality(m_pName, pEquip->GetNameQuality());
    if (m_pDescList != nullptr)
    {
        m_pDescList->removeAllItems();
        // A piece in the bag has no slot level, so the base values are listed in the fixed size.
        PushPropertyLines(m_pDescList, *pEquip, m_nItemId, 0, false, false);
        m_pDescList->setVisible(true);
    }
    Show(m_pDesc, false);
    SetOwnedCount(nCount);
    m_nSellMax = nCount;
    SetText(m_pSellPrice, std::to_string(m_nUnitPrice));
    SetText(m_pUnitPrice, std::to_string(m_nUnitPrice));
    m_nSellCount = 1;
    // The list is taken up by the properties, so the description goes to a label of its own, which
    // RefNomalItem hides again for items.
    SetText(m_pEquipDesc, pEquip->GetDesc());
    Show(m_pEquipDesc, true);
}

void CItemDetailUI::ShowPanel(EItemShowType eType)
{
    // Each panel is shown for one type only, so changing the type also hides the panel shown
    // before.
    Show(m_pSellPanel, eType == EItemShowType_Sell);
    Show(m_pItemPanel, eType == EItemShowType_Item);
    Show(m_pSlotPanel, eType == EItemShowType_Equip);
    Show(m_pEquipIcon != nullptr ? m_pEquipIcon->GetRootWidget() : nullptr, eType == EItemShowType_Equip);
    // For the bag view this is only a first choice: RefEquipItemDetailBtn swaps in the equipment
    // icon when the id is equipment.
    Show(m_pItemIcon != nullptr ? m_pItemIcon->GetRoot() : nullptr,
         eType == EItemShowType_Item || eType == EItemShowType_Sell);
    if (eType == EItemShowType_Item)
    {
        // These run after the icons above because both choose the icon again. Each does nothing
        // for an id outside its table, and equipment has the last word.
        RefNomalItemDetailBtn();
        RefEquipItemDetailBtn();
    }
}

void CItemDetailUI::RefNomalItemDetailBtn()
{
    const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, m_nItemId);
    if (pItem == nullptr)
        return;
    // A piece can be composed, so the compound button stands where other items may have the use
    // button. Its sell button appears whatever the price.
    if (pItem->GetType() == EItemType_EquipPiece)
    {
        Show(m_pSourceA, true);
        Show(m_pCompound, true);
        Show(m_pSellA, true);
        Show(m_pSourceB, false);
        Show(m_pSellB, false);
        Show(m_pUse, false);
    }
    else
    {
        // The A buttons go with a usable experience item and the B buttons with the rest, and
        // selling needs a price. An experience item worth 50 with price 0 shows source A and use,
        // but no sell button.
        const bool bUse = pItem->GetType() == EItemType_CardExp && pItem->GetCardExp() > 0;
        const bool bSells = pItem->GetSellPrice() != 0;
        Show(m_pSourceA, bUse);
        Show(m_pUse, bUse);
        Show(m_pSourceB, !bUse);
        Show(m_pSellA, bUse && bSells);
        Show(m_pSellB, !bUse && bSells);
        Show(m_pCompound, false);
    }
    Show(m_pItemIcon != nullptr ? m_pItemIcon->GetRoot() : nullptr, true);
    Show(m_pEquipIcon != nullptr ? m_pEquipIcon->GetRootWidget() : nullptr, false);
}

void CItemDetailUI::RefEquipItemDetailBtn()
{
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, m_nItemId);
    if (pEquip == nullptr)
        return;
    // Equipment takes the B buttons, since it can be neither used nor compounded from the bag
    // view.
    Show(m_pSourceB, true);
    Show(m_pSourceA, false);
    Show(m_pSellB, pEquip->GetSellPrice() != 0);
    Show(m_pSellA, false);
    Show(m_pUse, false);
    Show(m_pCompound, false);
    Show(m_pItemIcon != nullptr ? m_pItemIcon->GetRoot() : nullptr, false);
    Show(m_pEquipIcon != nullptr ? m_pEquipIcon->GetRootWidget() : nullptr, true);
}

void CItemDetailUI::RefUI()
{
    // With 3 of 20 chosen at a price of 50, the two lines read "3/20" and "150".
    SetText(m_pSellCountText, std::to_string(m_nSellCount) + "/" + std::to_string(m_nSellMax));
    // A large sale goes past 32 bits.
    SetText(m_pTotal,
            std::to_string(static_cast<int64_t>(m_nUnitPrice) * static_cast<int64_t>(m_nSellCount)));
}

void CItemDetailUI::RefEquip(int nCardId, int nEquipId, int nSlot)
{
    // The ids are stored first because all three calls below read them. RefEquip can therefore be
    // called again with the same values to show a changed slot.
    m_nCardId = nCardId;
    m_nItemId = nEquipId;
    m_nSlot = nSlot;
    ShowPanel(EItemShowType_Equip);
    RefEquipBtnShow();
    RefEquipPnaelAtt();
}

void CItemDetailUI::RefEquipBtnShow()
{
    CPlayer* pPlayer = ThePlayer();
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, m_nItemId);
    const CCardData* pCard =
        pPlayer != nullptr ? pPlayer->GetCardContainer()->GetCardDataByItemID(m_nCardId) : nullptr;
    // If any of the three records is missing, the buttons and texts stay as the last refresh left
    // them.
    if (pEquip == nullptr || pCard == nullptr || FindRecord<CCardParam>(TABLE_CARD, m_nCardId) == nullptr)
        return;
    const bool bWorn = pCard->GetCurEquipID(m_nSlot) != 0;
    const int nBag = BagCount(m_nItemId);
    const bool bHeld = nBag > 0;
    const bool bLevel = pPlayer->GetCardHelper()->CheckCardLevelByEquip(m_nCardId, m_nItemId);
    const bool bRecipe = pEquip->GetStuffSize() > 0;
    if (m_pEquipIcon != nullptr && Logic() != nullptr && Logic()->GetItemHelper() != nullptr)
    {
        Logic()->GetItemHelper()->ShowEquip(m_pEquipIcon, static_cast<unsigned int>(m_nItemId),
                                            EUIType_ItemDetailUI);
        m_pEquipIcon->ShowCount(false);
    }
    // Exactly one of the four buttons shows: strengthen for a worn slot, else put on when the bag
    // holds the piece, else the recipe when it has materials, else the source. An empty slot with
    // none in the bag and 3 materials shows the recipe.
    Show(m_pSlotSource, !bWorn && !bHeld && !bRecipe);
    Show(m_pPutOn, !bWorn && bHeld);
    Show(m_pRecipe, !bWorn && !bHeld && bRecipe);
    Show(m_pStrengthen, bWorn);
    SetText(m_pName, pEquip->GetName());
    CItemHelper::ColourByNameQuality(m_pName, pEquip->GetNameQuality());
    SetText(m_pSlotDesc, pEquip->GetDesc());
    // Both notes are cleared first, because a worn slot returns below without choosing one.
    Show(m_pLevelNoteOk, false);
    Show(m_pLevelNoteNeed, false);
    if (bWorn)
    {
        // For a worn slot the line of the owned count shows the slot's level instead.
        SetText(m_pOwned,
                CTextFormat::Format(UIText(TEXT_EQUIP_LEVEL), {pCard->GetCurEquipLevel(m_nSlot)}, LINE_MAX));
        return;
    }
    if (bLevel)
    {
        SetText(m_pLevelNoteOk, UIText(TEXT_LEVEL_OK));
        Show(m_pLevelNoteOk, true);
    }
    else
    {
        SetText(m_pLevelNoteNeed,
                CTextFormat::Format(UIText(TEXT_LEVEL_NEED), {pEquip->GetNeedLevel()}, LINE_MAX));
        Show(m_pLevelNoteNeed, true);
    }
    SetOwnedCount(nBag);
}

void CItemDetailUI::RefEquipPnaelAtt()
{
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, m_nItemId);
    const CCardData* pCard =
        ThePlayer() != nullptr ? ThePlayer()->GetCardContainer()->GetCardDataByItemID(m_nCardId) : nullptr;
    if (m_pPropList == nullptr || pEquip == nullptr)
        return;
    m_pPropList->removeAllItems();
    // The slot level counts only while something is worn there. Without a card or with an empty
    // slot the list shows base values, so a missing card does not stop it.
    const bool bWorn = pCard != nullptr && pCard->GetCurEquipID(m_nSlot) != 0;
    PushPropertyLines(m_pPropList, *pEquip, m_nItemId, bWorn ? pCard->GetCurEquipLevel(m_nSlot) : 0, bWorn,
                      true);
}

void CItemDetailUI::ShowIcon(bool bItem)
{
    Show(m_pItemIcon != nullptr ? m_pItemIcon->GetRoot() : nullptr, bItem);
    Show(m_pEquipIcon != nullptr ? m_pEquipIcon->GetRootWidget() : nullptr, !bItem);
}

void CItemDetailUI::OnClickEquipSource()
{
    if (Screens() != nullptr)
        (void)Screens()->FindUI<CCardOriginSourceUI>(EUIType_CardOriginSourceUI);
}

void CItemDetailUI::ShowDetail(bool bDetail)
{
    // The icons are left alone, unlike in ShowPanel, so equipment on sale keeps its own icon.
    Show(m_pItemPanel, bDetail);
    Show(m_pSellPanel, !bDetail);
}

void CItemDetailUI::SetSellCount(long long nCount)
{
    // The lower bound is applied first and the maximum last: with a maximum of 20, 21 becomes 20
    // and 0 becomes 1, but with a maximum of 0 the result is 0. The wide type lets the plus and
    // minus handlers step past the int range before the clamp.
    m_nSellCount = static_cast<int>(std::min<long long>(std::max<long long>(nCount, 1), m_nSellMax));
    RefUI();
}

void CItemDetailUI::OnClose(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    Show(m_pRoot, false);
    // An id of 0 makes OnSource ignore touches until a refresh stores a new one.
    m_nItemId = 0;
}

void CItemDetailUI::OnSell(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        ShowDetail(false);
}

void CItemDetailUI::OnPlus(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        SetSellCount(static_cast<long long>(m_nSellCount) + 1);
}

void CItemDetailUI::OnMinus(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType))
        SetSellCount(static_cast<long long>(m_nSellCount) - 1);
}

void CItemDetailUI::OnMax(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    m_nSellCount = m_nSellMax;
    RefUI();
}

void CItemDetailUI::OnConfirmSale(engine::Ref*, engine::TouchEventType eType)
{
    // Only a request goes out; the counts on the screen change with the next refresh.
    if (IsTouchEnded(eType))
        CShopSend::RequestSellItem(static_cast<unsigned int>(m_nItemId),
                                   static_cast<unsigned int>(m_nSellCount));
}

void CItemDetailUI::OnUse(engine::Ref*, engine::TouchEventType eType)
{
    const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, m_nItemId);
    if (!IsTouchEnded(eType) || pItem == nullptr || pItem->GetType() != EItemType_CardExp ||
        Screens() == nullptr)
        return;
    m_nUseExpItem = 1;
    // The screen is shown first and the item id follows in a message, the same order as in the
    // other handlers that post to a screen.
    Screens()->ShowPanel(EUIType_CardAddExpUI);
    CMsgParam param(m_nItemId);
    PostMsg("CardAddExp_SetItem", param);
}

void CItemDetailUI::OnCompound(engine::Ref*, engine::TouchEventType eType)
{
    const CItemParam* pItem = FindRecord<CItemParam>(TABLE_ITEM, m_nItemId);
    if (!IsTouchEnded(eType) || pItem == nullptr || pItem->GetType() != EItemType_EquipPiece)
        return;
    // The two marks tell apart the ways into the advance screen: true and 1 here for a piece,
    // false and 2 in OnRecipe.
    m_bPieceMark = true;
    m_nStartMark = 1;
    ShowPanelDirect(EUIType_EquipAdvanceUI);
    CMsgParam param(m_nItemId);
    PostMsg("EquipAdvance_DebrisCompose", param);
}

void CItemDetailUI::OnSource(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType) || m_nItemId <= 0 || Screens() == nullptr)
        return;
    // m_nItemId is still read after this screen is hidden, so hiding must not clear it.
    HidePanelDirect(EUIType_ItemDetailUI);
    ShowPanelDirect(EUIType_CardOriginSourceUI);
    CCardOriginSourceUI* pSource = Screens()->FindUI<CCardOriginSourceUI>(EUIType_CardOriginSourceUI);
    if (pSource == nullptr)
        return;
    // The id is handed over after the screen is shown, so OnShowPanel is called by hand to work
    // with it.
    pSource->m_nItemID = m_nItemId;
    pSource->OnShowPanel();
}

void CItemDetailUI::OnClickEquipBtn(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, m_nItemId);
    if (!IsTouchEnded(eType) || pPlayer == nullptr || pEquip == nullptr ||
        FindRecord<CCardParam>(TABLE_CARD, m_nCardId) == nullptr)
        return;
    const CCardData* pCard = pPlayer->GetCardContainer()->GetCardDataByItemID(m_nCardId);
    if (pCard == nullptr)
        return;
    // The prompt is kept for one case: an empty slot, the piece in the bag and a failed level
    // check. Every other combination sends the request, even with none in the bag. The request
    // names only card and slot, not the equipment.
    if (pCard->GetCurEquipID(m_nSlot) != 0 || BagCount(m_nItemId) <= 0 ||
        pPlayer->GetCardHelper()->CheckCardLevelByEquip(m_nCardId, m_nItemId))
        CCardSend::SendPutOnEquip(m_nCardId, m_nSlot);
    else
        Prompt(EPrompt_Equip, pEquip->GetNeedLevel());
}

void CItemDetailUI::OnStrengthen(engine::Ref*, engine::TouchEventType eType)
{
    CPlayer* pPlayer = ThePlayer();
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, m_nItemId);
    const CCardData* pCard =
        pPlayer != nullptr ? pPlayer->GetCardContainer()->GetCardDataByItemID(m_nCardId) : nullptr;
    // pCard is non-null only when there is a player, so this test also covers the use of pPlayer
    // below.
    if (!IsTouchEnded(eType) || pEquip == nullptr || pCard == nullptr)
        return;
    const int nLevel = pCard->GetCurEquipLevel(m_nSlot);
    // The slot's level must be below the player's: for a player at 20, a slot at 19 goes on, while
    // one at 20 gets the prompt and this screen stays open.
    if (nLevel >= pPlayer->GetDynamicData()->GetCurLevel())
    {
        Prompt(EPrompt_EquipStrengthen, nLevel);
        return;
    }
    HidePanelDirect(EUIType_ItemDetailUI);
    ShowPanelDirect(EUIType_EquipStrength);
    CMsgParam param(m_nCardId);
    // The three ids are spread over the message's number, float and text, and the receiver must
    // read them back the same way. A 32-bit float holds whole numbers exactly up to 16777216, so
    // equipment ids have to stay within that.
    param.SetFloat(static_cast<float>(m_nItemId));
    param.SetString(std::to_string(m_nSlot));
    PostMsg("EquipStrength_RefUI", param);
}

void CItemDetailUI::OnRecipe(engine::Ref*, engine::TouchEventType eType)
{
    if (!IsTouchEnded(eType))
        return;
    m_bPieceMark = false;
    m_nStartMark = 2;
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, m_nItemId);
    const CCardData* pCard =
        ThePlayer() != nullptr ? ThePlayer()->GetCardContainer()->GetCardDataByItemID(m_nCardId) : nullptr;
    if (pEquip == nullptr || pCard == nullptr)
        return;
    // Equipment whose next id has no record cannot go on to the advance screen; the prompt appears
    // and this screen stays open.
    if (FindRecord<CEquipParam>(TABLE_EQUIP, pEquip->GetNextId()) == nullptr)
    {
        Prompt(EPrompt_EquipFormula, 0);
        return;
    }
    HidePanelDirect(EUIType_ItemDetailUI);
    ShowPanelDirect(EUIType_EquipAdvanceUI);
    CMsgParam param(m_nCardId);
    // Card and equipment travel as in OnStrengthen, but no slot is sent.
    param.SetFloat(static_cast<float>(m_nItemId));
    PostMsg("EquipAdvance_Ref", param);
}

void CItemDetailUI::CrossEquipment()
{
    // Works from the m_nCross ids alone, so the item on the screen does not matter, and neither
    // does an open panel.
    CPlayer* pPlayer = ThePlayer();
    const CEquipParam* pEquip = FindRecord<CEquipParam>(TABLE_EQUIP, m_nCrossEquipId);
    if (pPlayer == nullptr || pEquip == nullptr ||
        FindRecord<CCardParam>(TABLE_CARD, m_nCrossCardId) == nullptr)
        return;
    const CCardData* pCard = pPlayer->GetCardContainer()->GetCardDataByItemID(m_nCrossCardId);
    // An occupied slot ends this silently, whereas OnClickEquipBtn sends its request in that case.
    if (pCard == nullptr || pCard->GetCurEquipID(m_nCrossSlot) > 0)
        return;
    // The level matters only when the bag holds the piece; with none held the request goes out
    // unchecked.
    if (pPlayer->GetPropsContainer()->GetPropsNum(m_nCrossEquipId) > 0 &&
        !pPlayer->GetCardHelper()->CheckCardLevelByEquip(m_nCrossCardId, m_nCrossEquipId))
    {
        Prompt(EPrompt_Equip, pEquip->GetNeedLevel());
        return;
    }
    CCardSend::SendPutOnEquip(m_nCrossCardId, m_nCrossSlot);
}
