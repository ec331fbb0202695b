#include "UI/cards/ItemHelper.h"

#include "UI/cards/CardUI.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/PropertyPicture.h"
#include "tables/TableDataMgr.h"

namespace
{
const int ITEM_TYPE_PIECE = 2;
const int ITEM_TYPE_EQUIP_PIECE = 5;

template <class T>
const T* Find(ETable eTable, unsigned int uId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<T>(eTable, static_cast<int>(uId)) : nullptr;
}
} // namespace

void CItemHelper::RecordShowType(CCardUI* pCard, unsigned int uId, EUIType eType)
{
    if (CCardUI::ShowsWearMark(eType))
    {
        pCard->m_eShowUIType = eType;
        pCard->m_nEquipID = static_cast<int>(uId);
    }
}

void CItemHelper::ShowItem(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount)
{
    if (pCard == nullptr)
        return;
    RecordShowType(pCard, uId, eType);
    ShowItemOnly(pCard, uId, eType);
    ShowEquip(pCard, uId, eType, nCount);
    pCard->SetItemCount(std::to_string(nCount));
    pCard->SetItemCountVisible(true);
}

void CItemHelper::ShowItemOnly(CCardUI* pCard, unsigned int uId, EUIType eType)
{
    const CItemParam* pItem = pCard != nullptr ? Find<CItemParam>(TABLE_ITEM, uId) : nullptr;
    if (pItem == nullptr)
        return;
    const int nType = pItem->GetType();
    pCard->ShowUIType(nType == ITEM_TYPE_PIECE || nType == ITEM_TYPE_EQUIP_PIECE ? ECardUIType_ItemPiece
                                                                                 : ECardUIType_ItemMaterial);
    pCard->SetHeadPicture(eType, pItem->GetIcon());
    pCard->SetPictureCircle(eType, GetItemBoxByItemId(uId), true);
    if (nType == ITEM_TYPE_EQUIP_PIECE)
        pCard->SetCardColorVisible(false);
    else if (nType == ITEM_TYPE_PIECE)
        pCard->SetCardColour(eType, GetItemPropPic(static_cast<unsigned int>(pItem->GetAttr())));
    pCard->SetCardStar(eType, 0);
    pCard->SetCardRim(eType, 0);
}

void CItemHelper::ShowEquip(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount)
{
    const CEquipParam* pEquip = pCard != nullptr ? Find<CEquipParam>(TABLE_EQUIP, uId) : nullptr;
    if (pEquip == nullptr)
        return;
    RecordShowType(pCard, uId, eType);
    pCard->ShowUIType(ECardUIType_Equip);
    pCard->SetHeadPicture(eType, pEquip->GetIcon());
    if (nCount > 0)
        pCard->SetItemCount(std::to_string(nCount));
    pCard->SetItemCountVisible(nCount > 0);
    pCard->SetCardRim(eType, 0);
    pCard->SetCardColorVisible(false);
    const CPropertyPicture* pRow =
        Find<CPropertyPicture>(TABLE_PROPERTY, static_cast<unsigned int>(pEquip->GetQuality()));
    if (pRow != nullptr)
        pCard->SetPictureCircle(eType, pRow->GetEquipSide(), true);
}

std::string CItemHelper::GetItemBoxByItemId(unsigned int uId) const
{
    const CItemParam* pItem = Find<CItemParam>(TABLE_ITEM, uId);
    if (pItem == nullptr)
        return std::string();
    if (pItem->GetType() == ITEM_TYPE_PIECE)
        return GetItemPieceBox(static_cast<unsigned int>(pItem->GetAttr()));
    if (pItem->GetType() == ITEM_TYPE_EQUIP_PIECE)
        return GetItemReelBox(static_cast<unsigned int>(pItem->GetQuality()));
    return GetItemMatrialBox(static_cast<unsigned int>(pItem->GetQuality()));
}

std::string CItemHelper::GetItemPropPic(unsigned int uRow) const
{
    const CPropertyPicture* pRow = Find<CPropertyPicture>(TABLE_PROPERTY, uRow);
    return pRow != nullptr ? pRow->GetPropertyBead() : std::string();
}

std::string CItemHelper::GetItemPieceBox(unsigned int uRow) const
{
    const CPropertyPicture* pRow = Find<CPropertyPicture>(TABLE_PROPERTY, uRow);
    return pRow != nullptr ? pRow->GetItemPieceBox() : std::string();
}

std::string CItemHelper::GetItemMatrialBox(unsigned int uRow) const
{
    const CPropertyPicture* pRow = Find<CPropertyPicture>(TABLE_PROPERTY, uRow);
    return pRow != nullptr ? pRow->GetItemMatrailPic() : std::string();
}

std::string CItemHelper::GetItemReelBox(unsigned int uRow) const
{
    const CPropertyPicture* pRow = Find<CPropertyPicture>(TABLE_PROPERTY, uRow);
    return pRow != nullptr ? pRow->GetReelPieceBox() : std::string();
}
