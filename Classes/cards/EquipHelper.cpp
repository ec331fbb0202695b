/*
 * Draws equipment-table items onto a card widget. A draw looks the id up in that table, picks the
 * widget layout from the record's part, sets the picture and box, and leaves the rest to
 * CItemHelper. The class keeps no state, so the calls depend on their arguments, the table and,
 * for the bag count, the player. The name and box getters at the end forward straight to
 * CItemHelper.
 */
#include "cards/EquipHelper.h"

#include "Support/Utility.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/PropsContainer.h"
#include "tables/EquipParam.h"

namespace
{
const int PART_PIECE = 2;
const int PART_PIECE_NO_COLOUR = 4;
const int PART_EQUIP_PIECE = 5;

const CEquipParam* FindEquip(unsigned int uId)
{
    return FindRecord<CEquipParam>(TABLE_EQUIP, static_cast<int>(uId));
}
} // namespace

void CEquipHelper::ShowItemE(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount)
{
    if (pCard == nullptr)
        return;
    ShowItemOnlyE(pCard, uId, eType);
    ShowEquipE(pCard, uId, eType, nCount);
    pCard->SetItemCount(IntToString(nCount));
    // Must follow ShowEquipE, which shows the count above 0 only; this makes a count of 0 visible
    // as well.
    pCard->SetItemCountVisible(true);
}

void CEquipHelper::ShowItemE(CCardUI* pCard, unsigned int uId, EUIType eType, bool bShowCount)
{
    if (pCard == nullptr)
        return;
    CPlayer* pPlayer = ThePlayer();
    // Without a player the count is 0. The int argument selects the count overload; a bool here
    // would call this function again.
    ShowItemE(pCard, uId, eType,
              pPlayer != nullptr ? pPlayer->GetPropsContainer()->GetPropsNum(static_cast<int>(uId)) : 0);
    // Comes last because the call above has just made the count visible.
    pCard->SetItemCountVisible(bShowCount);
}

void CEquipHelper::ShowItemOnlyE(CCardUI* pCard, unsigned int uId, EUIType eType)
{
    const CEquipParam* pEquip = pCard != nullptr ? FindEquip(uId) : nullptr;
    if (pEquip == nullptr)
        return;
    const int nPart = pEquip->GetPart();
    // Parts 2 and 4 share the piece layout; part 4 then also hides the colour, after the layout
    // has been chosen.
    const bool bPiece = nPart == PART_PIECE || nPart == PART_PIECE_NO_COLOUR;
    pCard->ShowUIType(bPiece ? ECardUIType_ItemPiece : ECardUIType_ItemMaterial);
    if (nPart == PART_PIECE_NO_COLOUR)
        pCard->SetCardColorVisible(false);
    pCard->SetHeadPicture(eType, pEquip->GetIcon());
    pCard->SetPictureCircle(eType, GetItemBoxByItemIdE(uId), true);
    pCard->SetCardStar(eType, 0);
    pCard->SetCardRim(eType, 0);
}

void CEquipHelper::ShowEquipE(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount)
{
    const CEquipParam* pEquip = pCard != nullptr ? FindEquip(uId) : nullptr;
    if (pEquip != nullptr)
        CItemHelper::DrawEquip(pCard, *pEquip, eType, nCount);
}

// With a name quality of 3, part 5 gives GetItemReelBox(3) and part 4 gives GetItemMatrialBox(3),
// although part 4 is drawn in the piece layout.
std::string CEquipHelper::GetItemBoxByItemIdE(unsigned int uId) const
{
    const CEquipParam* pEquip = FindEquip(uId);
    if (pEquip == nullptr || pEquip->GetPart() == PART_PIECE)
        return std::string();
    // The row comes from the name quality, not the quality: the equipment table's pieces
    // were laid out that way.
    const unsigned int uRow = static_cast<unsigned int>(pEquip->GetNameQuality());
    if (pEquip->GetPart() == PART_EQUIP_PIECE)
        return CItemHelper::GetItemReelBox(uRow);
    return CItemHelper::GetItemMatrialBox(uRow);
}

void CEquipHelper::ShowItemNameE(engine::Text* pText, int nId) const
{
    CItemHelper::ShowItemName(pText, nId);
}

std::string CEquipHelper::GetItemNameE(int nId) const
{
    return CItemHelper::GetItemName(nId);
}

int CEquipHelper::GetItemNameQualityE(int nId) const
{
    return CItemHelper::GetItemNameQuality(nId);
}

std::string CEquipHelper::GetItemPropPicE(unsigned int uRow) const
{
    return CItemHelper::GetItemPropPic(uRow);
}

std::string CEquipHelper::GetItemPieceBoxE(unsigned int uRow) const
{
    return CItemHelper::GetItemPieceBox(uRow);
}

std::string CEquipHelper::GetItemReelBoxE(unsigned int uRow) const
{
    return CItemHelper::GetItemReelBox(uRow);
}

std::string CEquipHelper::GetItemMatrialBoxE(unsigned int uRow) const
{
    return CItemHelper::GetItemMatrialBox(uRow);
}
