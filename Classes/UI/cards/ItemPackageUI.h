#pragma once

#include <vector>

#include "engine/Size.h"

#include "UI/framework/UIBase.h"

class CCardUI;
class CEquipHeadBig;
class CMsgParam;
class CTableBtn;

namespace engine
{
class Button;
class Layout;
class ListView;
}

// The item bag (screen type 25): five tabs over a grid of item icons, six to a row, in a list
// view. The icons come from CItemHelper, which filters and draws them and hands each one here;
// touching one opens the item detail.
class CItemPackageUI : public CUIBase
{
public:
    static const int TAG_PANEL = 22;
    static const int TAG_LIST = 47;
    static const int TAB_COUNT = 5;
    static const int TAG_TABS[TAB_COUNT]; // tab indices 0 to 4
    static const int TAB_ON_SHOW = 2;     // experience items

    CItemPackageUI();
    ~CItemPackageUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool DoDataExchange() override;
    void OnShowPanel() override;
    void OnHidePanel() override;

    // The tab group's listener: refilters the bag by the tab's item type.
    void OnSelectBtn(unsigned int uTab);
    // "Ref_ItemUI": the selected tab again, and the detail hidden (after a sale).
    void RefItemUI(CMsgParam& param);
    // "ItemUI_ShowTable" {tab}
    void ShowTable(CMsgParam& param);
    void SetRow(unsigned int uRow) { (void)uRow; }
    CTableBtn* GetTabs() const { return m_pTabs; }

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

    CTableBtn* m_pTabs = nullptr;
    engine::Button* m_pTabButtons[TAB_COUNT] = {};
    engine::Layout* m_pPanel = nullptr;
    engine::ListView* m_pList = nullptr;
    // Index 0 stays empty: the first row is row 1.
    std::vector<engine::Layout*> m_vRows;
    engine::Size m_iconSize;
};
