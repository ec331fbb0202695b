#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "UI/framework/UIType.h"
#include "tables/ItemParam.h"

class CCardUI;
class CEquipHeadBig;
class CEquipParam;

namespace engine
{
class Text;
}

// Draws items and equipment into widgets and lays out the item bag. Item ids (item table)
// and equipment ids (equipment table) share one id space; each drawing looks the id up and
// draws whatever record it finds. Main thread only.
class CItemHelper
{
public:
    // Icons per bag row; the first row is row 1.
    static const unsigned int ITEMS_PER_ROW = 6;

    CItemHelper() = default;
    virtual ~CItemHelper();
    CItemHelper(const CItemHelper&) = delete;
    CItemHelper& operator=(const CItemHelper&) = delete;

    // Draws the id as an item and as equipment (only the table that holds it draws) and
    // shows the count, also 0.
    void ShowItem(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount);
    // The count from the bag; showCount then shows or hides it. Callers pass true or false:
    // a literal 0 or 1 picks the form above.
    void ShowItem(CCardUI* pCard, unsigned int uId, EUIType eType, bool bShowCount);
    void ShowItemOnly(CCardUI* pCard, unsigned int uId, EUIType eType);
    // Equipment layout; the count shows only above 0.
    void ShowEquip(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount);
    // A reward or drop id: as an item when the item table holds it, else as equipment.
    void ShowItemOrEquip(CCardUI* pCard, unsigned int uId, EUIType eType, int nCount);
    // Icon, bag count and quality frame of an equipment id.
    void ShowEquip(CEquipHeadBig* pEquip, unsigned int uId, EUIType eType);

    // The equipment layout of a record without the screen-type recording; the equipment
    // helper draws with it too.
    static void DrawEquip(CCardUI* pCard, const CEquipParam& equip, EUIType eType, int nCount);

    // The name in its quality colour (white without a colour row).
    static void ShowItemName(engine::Text* pText, int nId);
    // Colours a name by its row of the name-quality table (white without one).
    static void ColourByNameQuality(engine::Text* pText, int nNameQuality);
    // The equipment name, else the item name, else "".
    static std::string GetItemName(int nId);
    // The equipment's name quality, else the item's, else 1.
    static int GetItemNameQuality(int nId);

    // The box picture of an item: by element for pieces (type 2), by quality otherwise;
    // "" without an item record.
    static std::string GetItemBoxByItemId(unsigned int uId);
    // Pictures of an element-picture row; "" when the row does not exist.
    static std::string GetItemPropPic(unsigned int uRow);
    static std::string GetItemPieceBox(unsigned int uRow);
    static std::string GetItemMatrialBox(unsigned int uRow);
    static std::string GetItemReelBox(unsigned int uRow);

    // --- the bag (screen type 25)

    // Filters and sorts the bag for the tab and hands the icons to the bag screen.
    void ReflushItem(EItemType eTab);
    void RefData(EItemType eTab);
    // Appends the bag's ids of the tab with a count above 0, in arrival order; tab 4 takes
    // equipment, then equipment pieces.
    void FilterItem(EItemType eTab);
    void FilterEquip();
    void FilterEquipPiece();
    // Plain ascending ids, so on tab 4 the pieces (items) come before equipment.
    void SortItem();
    // Hides and detaches every pooled widget and empties the bag's list view.
    void RefUI();
    void RefCardUI();
    void RefCardUI(size_t uIndex, int nId);
    // The pooled icon of a position, created when the pool is shorter; null when none
    // could be made.
    CCardUI* GetCardUI(size_t uIndex);
    static unsigned int CalItemRow(unsigned int n) { return n / ITEMS_PER_ROW + 1; }
    static unsigned int CalItemCol(unsigned int n) { return n % ITEMS_PER_ROW; }
    // The large equipment widgets: the same road, which no bag layout takes today.
    CEquipHeadBig* GetEquipUI(unsigned int uIndex);
    void RefEquipUI();
    void RefEquipUI(unsigned int uIndex, int nId);
    void ClearListView();
    void HideAllItem();
    void ClearItem() { m_vItemId.clear(); }

    const std::vector<int>& GetItemList() const { return m_vItemId; }
    size_t GetCardUICount() const { return m_vCardUI.size(); }
    size_t GetEquipUICount() const { return m_vEquipUI.size(); }

private:
    static void RecordShowType(CCardUI* pCard, unsigned int uId, EUIType eType);
    // Appends the bag's ids with a count above 0 that pass the test.
    template <class TAccept>
    void FilterBag(TAccept accept);

    std::vector<CCardUI*> m_vCardUI;
    std::vector<int> m_vItemId;
    std::vector<CEquipHeadBig*> m_vEquipUI;
};
