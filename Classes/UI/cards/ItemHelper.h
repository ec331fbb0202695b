#pragma once

#include <string>

#include "UI/framework/UIType.h"

class CCardUI;

// Draws items and equipment into widgets and filters and sorts the item bag. Item ids
// (item table) and equipment ids (equipment table) share one id space; each drawing looks
// the id up and draws whatever record it finds.
class CItemHelper
{
public:
    CItemHelper() = default;
    virtual ~CItemHelper() = default;

    // Draws the id as an item and as equipment (only the table that holds it draws) and
    // shows the count, also 0.
    void ShowItem(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount);
    void ShowItemOnly(CCardUI* pCard, unsigned int uId, EUIType eType);
    // Equipment layout; the count shows only above 0.
    void ShowEquip(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount);

    // The box picture of an item: by element for pieces (type 2), by quality otherwise;
    // "" without an item record.
    std::string GetItemBoxByItemId(unsigned int uId) const;
    // Pictures of an element-picture row; "" when the row does not exist.
    std::string GetItemPropPic(unsigned int uRow) const;
    std::string GetItemPieceBox(unsigned int uRow) const;
    std::string GetItemMatrialBox(unsigned int uRow) const;
    std::string GetItemReelBox(unsigned int uRow) const;

private:
    static void RecordShowType(CCardUI* pCard, unsigned int uId, EUIType eType);
};
