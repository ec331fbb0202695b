/*
 * Draws items and equipment on card widgets and fills the bag screen with the contents of one tab.
 * An id is looked up in the item or equipment table, and the record's quality or attribute then
 * picks the property table row that names the frame pictures. ReflushItem drives a refresh: it
 * collects and sorts the ids, detaches the pooled widgets, empties the bag's list, then draws each
 * id on the pooled card of the same index and pushes that card to the bag. Pooled widgets are kept
 * between refreshes and given back in the destructor.
 */
#include "UI/cards/ItemHelper.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "Support/Utility.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/EquipHeadBig.h"
#include "UI/cards/ItemPackageUI.h"
#include "UI/framework/UIManager.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/PropsContainer.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/NameQuality.h"
#include "tables/PropertyPicture.h"

namespace
{
// Used for an id found in neither table, so its name is still coloured through the name quality
// table.
const int DEFAULT_NAME_QUALITY = 1;

// Without a player the count is 0, so callers need no check of their own.
int BagCount(unsigned int uId)
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr ? pPlayer->GetPropsContainer()->GetPropsNum(static_cast<int>(uId)) : 0;
}

const CItemParam* FindItem(unsigned int uId)
{
    return FindRecord<CItemParam>(TABLE_ITEM, static_cast<int>(uId));
}

const CEquipParam* FindEquip(unsigned int uId)
{
    return FindRecord<CEquipParam>(TABLE_EQUIP, static_cast<int>(uId));
}

const CPropertyPicture* FindPictureRow(unsigned int uRow)
{
    return FindRecord<CPropertyPicture>(TABLE_PROPERTY, static_cast<int>(uRow));
}

CItemPackageUI* Bag()
{
    return CUIManager::FindScreen<CItemPackageUI>(EUIType_ItemPackageUI);
}

void Detach(engine::Widget* pRoot)
{
    if (pRoot == nullptr)
        return;
    pRoot->setVisible(false);
    pRoot->removeFromParent();
}
} // namespace

// Each root leaves its parent while the widget can still return it, before ReleaseUI. The final
// release gives back the reference that came from new when the pool grew.
CItemHelper::~CItemHelper()
{
    for (CCardUI* pCard : m_vCardUI)
    {
        if (pCard->GetRoot() != nullptr)
            pCard->GetRoot()->removeFromParent();
        pCard->ReleaseUI();
        pCard->release();
    }
    for (CEquipHeadBig* pEquip : m_vEquipUI)
    {
        if (pEquip->GetRootWidget() != nullptr)
            pEquip->GetRootWidget()->removeFromParent();
        pEquip->ReleaseUI();
        pEquip->release();
    }
}

// On screens without a wear mark both fields keep their earlier values, which matters for a card
// that is drawn again for another id.
void CItemHelper::RecordShowType(CCardUI* pCard, unsigned int uId, EUIType eType)
{
    if (CCardUI::ShowsWearMark(eType))
    {
        pCard->m_eShowUIType = eType;
        pCard->m_nEquipID = static_cast<int>(uId);
    }
}

// Tries both kinds: ShowItemOnly and ShowEquip each return early when their table lacks the id, so
// the caller need not know which it has.
void CItemHelper::ShowItem(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount)
{
    if (pCard == nullptr)
        return;
    RecordShowType(pCard, uId, eType);
    ShowItemOnly(pCard, uId, eType);
    ShowEquip(pCard, uId, eType, nCount);
    // Set again after the drawing because ShowEquip hides a count of 0. Equipment drawn with
    // nCount 0 ends up showing "0" here, but shows no count through ShowEquip alone.
    pCard->SetItemCount(IntToString(nCount));
    pCard->SetItemCountVisible(true);
}

// The type of the last argument picks the overload: true shows the number held in the bag, while 1
// would show a count of one. Visibility is set last because the other overload turns the count on.
void CItemHelper::ShowItem(CCardUI* pCard, unsigned int uId, EUIType eType, bool bShowCount)
{
    if (pCard == nullptr)
        return;
    ShowItem(pCard, uId, eType, BagCount(uId));
    pCard->SetItemCountVisible(bShowCount);
}

// Leaves the count untouched, and the whole card too when the id has no item record.
void CItemHelper::ShowItemOnly(CCardUI* pCard, unsigned int uId, EUIType eType)
{
    const CItemParam* pItem = pCard != nullptr ? FindItem(uId) : nullptr;
    if (pItem == nullptr)
        return;
    const int nType = pItem->GetType();
    pCard->ShowUIType(nType == EItemType_Piece || nType == EItemType_EquipPiece ? ECardUIType_ItemPiece
                                                                                : ECardUIType_ItemMaterial);
    pCard->SetHeadPicture(eType, pItem->GetIcon());
    pCard->SetPictureCircle(eType, GetItemBoxByItemId(uId), true);
    // For a piece the attribute is a property table row, whose bead picture becomes the card
    // colour. An equipment piece hides the colour instead.
    if (nType == EItemType_EquipPiece)
        pCard->SetCardColorVisible(false);
    else if (nType == EItemType_Piece)
        pCard->SetCardColour(eType, GetItemPropPic(static_cast<unsigned int>(pItem->GetAttr())));
    pCard->SetCardStar(eType, 0);
    pCard->SetCardRim(eType, 0);
}

// The item table is asked first. Equipment goes straight to ShowEquip, so unlike in ShowItem a
// count of 0 stays hidden.
void CItemHelper::ShowItemOrEquip(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount)
{
    if (FindRecord<CItemParam>(TABLE_ITEM, static_cast<int>(uId)) != nullptr)
        ShowItem(pCard, uId, eType, nCount);
    else
        ShowEquip(pCard, uId, eType, nCount);
}

// Records the show type itself because it is also called directly; when reached through ShowItem
// it writes the same values again.
void CItemHelper::ShowEquip(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount)
{
    const CEquipParam* pEquip = pCard != nullptr ? FindEquip(uId) : nullptr;
    if (pEquip == nullptr)
        return;
    RecordShowType(pCard, uId, eType);
    DrawEquip(pCard, *pEquip, eType, nCount);
}

void CItemHelper::DrawEquip(CCardUI* pCard, const CEquipParam& equip, EUIType eType, int nCount)
{
    pCard->ShowUIType(ECardUIType_Equip);
    pCard->SetHeadPicture(eType, equip.GetIcon());
    // At 0 or below the old count text stays in place but is hidden by the next call.
    if (nCount > 0)
        pCard->SetItemCount(IntToString(nCount));
    pCard->SetItemCountVisible(nCount > 0);
    pCard->SetCardRim(eType, 0);
    pCard->SetCardColorVisible(false);
    const CPropertyPicture* pRow = FindPictureRow(static_cast<unsigned int>(equip.GetQuality()));
    if (pRow != nullptr)
        pCard->SetPictureCircle(eType, pRow->GetEquipSide(), true);
}

// The count comes from the bag, not from the caller as in the card overload.
void CItemHelper::ShowEquip(CEquipHeadBig* pEquipUI, unsigned int uId, EUIType eType)
{
    const CEquipParam* pEquip = pEquipUI != nullptr ? FindEquip(uId) : nullptr;
    if (pEquip == nullptr)
        return;
    pEquipUI->SetEquipId(static_cast<int>(uId));
    pEquipUI->SetIcon(pEquip->GetIcon(), eType);
    pEquipUI->SetCount(BagCount(uId));
    pEquipUI->SetFrame(pEquip->GetQuality(), eType);
}

void CItemHelper::ShowItemName(engine::Text* pText, int nId)
{
    if (pText == nullptr)
        return;
    pText->setString(GetItemName(nId));
    ColourByNameQuality(pText, GetItemNameQuality(nId));
}

// A quality without a table row gives white, so a reused text doesn't keep its previous colour.
void CItemHelper::ColourByNameQuality(engine::Text* pText, int nNameQuality)
{
    if (pText == nullptr)
        return;
    const CNameQuality* pColour = FindRecord<CNameQuality>(TABLE_NAME_QUALITY, nNameQuality);
    pText->setColor(pColour != nullptr ? engine::Color3B(pColour->GetR(), pColour->GetG(), pColour->GetB())
                                       : engine::Color3B(255, 255, 255));
}

// Equipment is looked up before items, in the same order as GetItemNameQuality, so name and colour
// come from the same record. An unknown id gives an empty name.
std::string CItemHelper::GetItemName(int nId)
{
    const unsigned int uId = static_cast<unsigned int>(nId);
    if (const CEquipParam* pEquip = FindEquip(uId))
        return pEquip->GetName();
    if (const CItemParam* pItem = FindItem(uId))
        return pItem->GetName();
    return std::string();
}

int CItemHelper::GetItemNameQuality(int nId)
{
    const unsigned int uId = static_cast<unsigned int>(nId);
    if (const CEquipParam* pEquip = FindEquip(uId))
        return pEquip->GetNameQuality();
    if (const CItemParam* pItem = FindItem(uId))
        return pItem->GetNameQuality();
    return DEFAULT_NAME_QUALITY;
}

// The type decides both the row and the picture column. A piece with attribute 3 takes the piece
// box of row 3 whatever its quality; an equipment piece with quality 3 takes the reel box of row
// 3; other types take the material picture of their quality's row.
std::string CItemHelper::GetItemBoxByItemId(unsigned int uId)
{
    const CItemParam* pItem = FindItem(uId);
    if (pItem == nullptr)
        return std::string();
    if (pItem->GetType() == EItemType_Piece)
        return GetItemPieceBox(static_cast<unsigned int>(pItem->GetAttr()));
    if (pItem->GetType() == EItemType_EquipPiece)
        return GetItemReelBox(static_cast<unsigned int>(pItem->GetQuality()));
    return GetItemMatrialBox(static_cast<unsigned int>(pItem->GetQuality()));
}

std::string CItemHelper::GetItemPropPic(unsigned int uRow)
{
    const CPropertyPicture* pRow = FindPictureRow(uRow);
    return pRow != nullptr ? pRow->GetPropertyBead() : std::string();
}

std::string CItemHelper::GetItemPieceBox(unsigned int uRow)
{
    const CPropertyPicture* pRow = FindPictureRow(uRow);
    return pRow != nullptr ? pRow->GetItemPieceBox() : std::string();
}

std::string CItemHelper::GetItemMatrialBox(unsigned int uRow)
{
    const CPropertyPicture* pRow = FindPictureRow(uRow);
    return pRow != nullptr ? pRow->GetItemMatrailPic() : std::string();
}

std::string CItemHelper::GetItemReelBox(unsigned int uRow)
{
    const CPropertyPicture* pRow = FindPictureRow(uRow);
    return pRow != nullptr ? pRow->GetReelPieceBox() : std::string();
}

// The order matters: RefUI detaches every pooled widget, so running it after RefCardUI would take
// the new cards off again.
void CItemHelper::ReflushItem(EItemType eTab)
{
    RefData(eTab);
    RefUI();
    RefCardUI();
}

// The filters only append to the id list, so it has to be cleared before they run.
void CItemHelper::RefData(EItemType eTab)
{
    ClearItem();
    FilterItem(eTab);
    SortItem();
}

// Appends the ids that accept approves and of which the bag holds at least one; entries with a
// count of 0 are skipped. Without a player nothing is added.
template <class TAccept>
void CItemHelper::FilterBag(TAccept accept)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    const CPropsContainer* pBag = pPlayer->GetPropsContainer();
    for (int i = 0; i < pBag->GetItemCount(); ++i)
    {
        const int nId = pBag->GetItemId(i);
        if (pBag->GetPropsNum(nId) > 0 && accept(static_cast<unsigned int>(nId)))
            m_vItemId.push_back(nId);
    }
}

void CItemHelper::FilterItem(EItemType eTab)
{
    // This tab needs two passes, since whole equipment is recognised by its own table and
    // equipment pieces by their type in the item table.
    if (eTab == EItemType_Equip)
    {
        FilterEquip();
        FilterEquipPiece();
        return;
    }
    FilterBag(
        [eTab](unsigned int uId)
        {
            const CItemParam* pItem = FindItem(uId);
            return pItem != nullptr && pItem->GetType() == eTab;
        });
}

void CItemHelper::FilterEquip()
{
    FilterBag([](unsigned int uId) { return FindEquip(uId) != nullptr; });
}

void CItemHelper::FilterEquipPiece()
{
    FilterBag(
        [](unsigned int uId)
        {
            const CItemParam* pItem = FindItem(uId);
            return pItem != nullptr && pItem->GetType() == EItemType_EquipPiece;
        });
}

// Ascending ids decide the cell order and mix the two equipment passes: 205 and 310 followed by
// piece 120 become 120, 205, 310.
void CItemHelper::SortItem()
{
    std::sort(m_vItemId.begin(), m_vItemId.end());
}

void CItemHelper::RefUI()
{
    HideAllItem();
    ClearListView();
}

// Covers the whole pool, not just the cards about to be reused. Going from 30 ids to 12, cards 12
// to 29 would otherwise stay attached.
void CItemHelper::HideAllItem()
{
    for (CCardUI* pCard : m_vCardUI)
        Detach(pCard->GetRoot());
    for (CEquipHeadBig* pEquip : m_vEquipUI)
        Detach(pEquip->GetRootWidget());
}

void CItemHelper::ClearListView()
{
    if (CItemPackageUI* pBag = Bag())
        pBag->ClearList();
}

void CItemHelper::RefCardUI()
{
    for (size_t i = 0; i < m_vItemId.size(); ++i)
        RefCardUI(i, m_vItemId[i]);
}

// Grows the pool up to uIndex: with 3 cards, index 5 creates three more. A card whose InitUI fails
// is released and not stored, so the pool holds only initialised cards and a later call tries
// again. The pool keeps ownership of the returned card.
CCardUI* CItemHelper::GetCardUI(size_t uIndex)
{
    while (m_vCardUI.size() <= uIndex)
    {
        CCardUI* pCard = new CCardUI();
        if (!pCard->InitUI(ECardUIType_ItemMaterial))
        {
            pCard->release();
            return nullptr;
        }
        m_vCardUI.push_back(pCard);
    }
    return m_vCardUI[uIndex];
}

void CItemHelper::RefCardUI(size_t uIndex, int nId)
{
    CCardUI* pCard = GetCardUI(uIndex);
    // A failed card costs only its own cell; the loop goes on with the next id.
    if (pCard == nullptr)
    {
        engine::engineLog("CItemHelper::RefCardUI(size_t uIndex, CardItemID itemId)");
        return;
    }
    ShowItem(pCard, static_cast<unsigned int>(nId), EUIType_ItemPackageUI, true);
    // Rewritten on every draw, because the card at this index may have stood for another id
    // before.
    pCard->GetRoot()->setIntUserData(nId);
    engine::Size size = pCard->GetRoot()->getContentSize();
    // The cell follows from the index alone, so it matches the id's place in the sorted list.
    if (CItemPackageUI* pBag = Bag())
        pBag->PushCard(CalItemRow(static_cast<unsigned int>(uIndex)),
                       CalItemCol(static_cast<unsigned int>(uIndex)), pCard, size);
}

// Same growth and failure rules as GetCardUI, for the pool of big equipment heads.
CEquipHeadBig* CItemHelper::GetEquipUI(unsigned int uIndex)
{
    while (m_vEquipUI.size() <= uIndex)
    {
        CEquipHeadBig* pEquip = new CEquipHeadBig();
        if (!pEquip->InitUI())
        {
            pEquip->release();
            return nullptr;
        }
        m_vEquipUI.push_back(pEquip);
    }
    return m_vEquipUI[uIndex];
}

// Reads the same id list and computes the same cells as RefCardUI, so it is an alternative to that
// pass, not an addition to it.
void CItemHelper::RefEquipUI()
{
    for (size_t i = 0; i < m_vItemId.size(); ++i)
        RefEquipUI(static_cast<unsigned int>(i), m_vItemId[i]);
}

// Expects an id from the equipment table, since ShowEquip draws nothing for any other.
void CItemHelper::RefEquipUI(unsigned int uIndex, int nId)
{
    CEquipHeadBig* pEquip = GetEquipUI(uIndex);
    if (pEquip == nullptr)
    {
        engine::engineLog("CItemHelper::RefEquipUI(unsigned int uIndex, CardItemID itemId)");
        return;
    }
    ShowEquip(pEquip, static_cast<unsigned int>(nId), EUIType_ItemPackageUI);
    pEquip->GetRootWidget()->setIntUserData(nId);
    engine::Size size = pEquip->GetRootWidget()->getContentSize();
    if (CItemPackageUI* pBag = Bag())
        pBag->PushEquip(CalItemRow(uIndex), CalItemCol(uIndex), pEquip, size);
}
