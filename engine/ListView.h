#pragma once

#include <functional>
#include <vector>

#include "engine/ScrollView.h"

namespace engine
{

enum class ListViewGravity
{
    LEFT = 0,
    RIGHT = 1,
    CENTER_HORIZONTAL = 2,
    TOP = 3,
    BOTTOM = 4,
    CENTER_VERTICAL = 5,
};

enum ListViewEventType
{
    LISTVIEW_ONSELECTEDITEM_START = 0,
    LISTVIEW_ONSELECTEDITEM_END = 1
};
using SEL_ListViewEvent = void (Ref::*)(Ref* pSender, ListViewEventType eType);
#define listvieweventselector(_SELECTOR) (engine::SEL_ListViewEvent)(&_SELECTOR)

// A scroll view whose items are laid out in a column (vertical) or a row
// (horizontal), from the top or the left, with a margin between them. The layout is
// kept current after every change of the items, moving only the items that move, so
// their positions are always right; refreshView() redoes it after items changed their
// own sizes.
class ListView : public ScrollView
{
public:
    static ListView* create();
    bool init() override;
    std::string getDescription() const override { return "ListView"; }

    // The model that pushBackDefaultItem and insertDefaultItem clone (retained).
    void setItemModel(Widget* pModel);
    Widget* getItemModel() const { return m_pModel; }
    void pushBackDefaultItem();
    void insertDefaultItem(int nIndex);
    void pushBackCustomItem(Widget* pItem);
    // An index beyond the end appends.
    void insertCustomItem(Widget* pItem, int nIndex);
    void removeItem(int nIndex);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(int nIndex) const; // null outside 0..count-1
    const std::vector<Widget*>& getItems() const { return m_vecItems; }
    int getItemCount() const { return static_cast<int>(m_vecItems.size()); }
    int getIndex(Widget* pItem) const; // -1 when not an item

    void setItemsMargin(float fMargin);
    float getItemsMargin() const { return m_fMargin; }
    void setGravity(ListViewGravity eGravity);
    ListViewGravity getGravity() const { return m_eGravity; }
    // Vertical or horizontal; other directions are taken as vertical.
    void setListDirection(Direction eDirection);

    void refreshView();
    void requestRefreshView() { refreshView(); }

    // The item whose touch ended last (-1 before any).
    int getCurSelectedIndex() const { return m_nSelected; }
    void addEventListenerListView(Ref* pTarget, SEL_ListViewEvent selector);
    void addEventListener(std::function<void(Ref*, ListViewEventType)> callback)
    {
        m_listCallback = std::move(callback);
    }
    using ScrollView::addEventListener; // the scroll events stay reachable

    // Items are added through the list: a child added directly becomes an item.
    void addChild(Node* pChild) override;
    void addChild(Node* pChild, int nLocalZOrder) override;
    void addChild(Node* pChild, int nLocalZOrder, int nTag) override;
    void addChild(Node* pChild, int nLocalZOrder, const std::string& strName) override;
    void removeChild(Node* pChild, bool bCleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool bCleanup) override;
    void interceptTouchEvent(TouchEventType eType, Widget* pSender, Touch* pTouch) override;

protected:
    ListView() = default;
    ~ListView() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* pModel) override;
    void copyClonedWidgetChildren(Widget* pModel) override;
    void onSizeChanged() override;
    void adoptItem(Node* pChild, int nIndex);
    void forgetItem(Node* pChild);
    // The extent of an item along the list (its scaled height, or width when horizontal).
    float extentOf(const Widget* pItem) const;
    // Where an item goes across the list by the gravity, given its lower-left corner along it.
    Vec2 placeAcross(const Widget* pItem, float fAlong) const;
    // Keeps the layout current after one item came in at nIndex (bAdded) or left it, by
    // moving only what moves: appending to a list that fits, or to any horizontal list,
    // touches no other item.
    void layoutAfterChange(int nIndex, float fExtent, bool bAdded, Widget* pAdded);

    Widget* m_pModel = nullptr;
    std::vector<Widget*> m_vecItems;
    float m_fMargin = 0.0f;
    ListViewGravity m_eGravity = ListViewGravity::CENTER_HORIZONTAL;
    int m_nSelected = -1;
    bool m_bRefreshing = false;
    float m_fTotal = 0.0f; // the items' extents and the margins between them
    std::function<void(Ref*, ListViewEventType)> m_listCallback;
};

} // namespace engine
