#pragma once

#include <string>

#include "UI/framework/UIType.h"

class CCardUI;

namespace engine
{
class Text;
}

// The item drawing restricted to the equipment table, for the equipment advance screen:
// an id without an equipment record draws nothing but its count.
class CEquipHelper
{
public:
    CEquipHelper() = default;
    virtual ~CEquipHelper() = default;

    // ShowItemOnlyE and ShowEquipE, then the count, also 0.
    void ShowItemE(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount);
    // The count from the bag; showCount then shows or hides it.
    void ShowItemE(CCardUI* pCard, unsigned int uId, EUIType eType, bool bShowCount);
    // By "parts": 4 the piece layout without colour, 2 the piece layout, any other the
    // material layout; the box of GetItemBoxByItemIdE.
    void ShowItemOnlyE(CCardUI* pCard, unsigned int uId, EUIType eType);
    // The equipment layout; the count shows only above 0.
    void ShowEquipE(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount);
    // By "parts": 2 no box, 5 the equipment-piece box, any other the material box, of the
    // element-picture row of "namequality"; "" without a record.
    std::string GetItemBoxByItemIdE(unsigned int uId) const;

    void ShowItemNameE(engine::Text* pText, int nId) const;
    std::string GetItemNameE(int nId) const;
    int GetItemNameQualityE(int nId) const;
    std::string GetItemPropPicE(unsigned int uRow) const;
    std::string GetItemPieceBoxE(unsigned int uRow) const;
    std::string GetItemReelBoxE(unsigned int uRow) const;
    std::string GetItemMatrialBoxE(unsigned int uRow) const;
};
