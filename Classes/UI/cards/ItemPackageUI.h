#pragma once

#include <vector>

#include "engine/Size.h"

#include "UI/framework/UIBase.h"

class CCardUI;
class CEquipHeadBig;

namespace engine
{
class Layout;
class ListView;
}

// The item bag (screen type 25): a grid of item icons, six to a row, in a list view. The
// icons come from CItemHelper, which filters and draws them and hands each one here.
class CItemPackageUI : public CUIBase
{
public:
    static const int TAG_PANEL = 22;
    static const int TAG_LIST = 47;

    CItemPackageUI() = default;
    ~CItemPackageUI() override;

    bool DoDataExchange() override;

    // Sizes the icon, places it at x = gap + column * (gap + width) of its row (rows from
    // 1), puts the row into the list and the icon into the row, with the click target.
    void PushCard(unsigned int uRow, unsigned int uColumn, CCardUI* pCard, engine::Size& size);
    void PushEquip(unsigned int uRow, unsigned int uColumn, CEquipHeadBig* pEquip, engine::Size& size);
    // The row layout, made on first use as wide as the list and gap + the icon's height high.
    engine::Layout* GetRow(unsigned int uRow);
    // The rows leave the list; they are kept for the next fill.
    void ClearList();

    void OnClickItem(int nItemId);
    void OnClickEquip(CEquipHeadBig* pEquip);

    engine::ListView* GetListView() const { return m_pList; }
    const engine::Size& GetIconSize() const { return m_iconSize; }

private:
    // Places the icon's root in its row; true when it had no parent and was added.
    bool PlaceIcon(unsigned int uRow, unsigned int uColumn, engine::Widget* pIcon, const engine::Size& size);

    engine::Layout* m_pPanel = nullptr;
    engine::ListView* m_pList = nullptr;
    // Index 0 stays empty: the first row is row 1.
    std::vector<engine::Layout*> m_vRows;
    engine::Size m_iconSize;
};
