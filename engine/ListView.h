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
// (horizontal), from the top or the left, with a margin between them.
//
// The inner container's size follows every change of the items (an insertion, a
// removal however it comes, an item's new content size) at once; the items are placed
// lazily, once, before anything reads or moves one of them (its position, transform,
// hit test, drawing), and only those that move. A vertical list keeps each item's
// distance from the bottom of the rows and a horizontal one its distance from the
// left, so a change moves the items above it or to its right alone. An item moved by
// hand along the list keeps its offset when the layout moves it; refreshView() places
// every item anew (after an item's scale changed, say).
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
    // The extent of an item along the list (its scaled height, or width when horizontal).
    float extentOf(const Widget* pItem) const;
    // Where an item goes across the list by the gravity, given its lower-left corner along it.
    Vec2 placeAcross(const Widget* pItem, float fAlong) const;

    // The lazy layout (see the class comment).
    void layOutChildren(Node* pContainer) override;
    void onChildLeft(Node* pContainer, Node* pChild) override;
    void onChildResized(Node* pContainer, Node* pChild, const Size& oldSize) override;
    bool isHorizontal() const { return getDirection() == Direction::HORIZONTAL; }
    // Grows or shrinks the rows' extent by fDelta and the inner container with it.
    void resizeInner(float fDelta);
    // The items whose distances change when the item at nIndex came (bAdded), left, or
    // changed its size; the pending range's indices shift past an insertion or removal.
    void markMoved(int nIndex, bool bAdded, bool bRemoved);
    // Places one item given the base of the distances; returns its extent.
    float placeItem(size_t nIndex, float fBase);

    // Where the layout last put an item: its distance from the left of the rows
    // (horizontal) or from their bottom (vertical), and its anchor's coordinate along the
    // list; an item not placed yet, or whose size changed, is placed whole.
    struct ItemPlace
    {
        float fDistance = 0.0f;
        float fAlong = 0.0f;
        bool bPlaced = false;
    };

    Widget* m_pModel = nullptr;
    std::vector<Widget*> m_vecItems;
    std::vector<ItemPlace> m_vecPlaces; // beside m_vecItems
    int m_nMovedFrom = 0;               // the items whose distances are pending: [from, to)
    int m_nMovedTo = 0;
    bool m_bPlaceAll = false;       // refreshView: every item anew
    bool m_bLaidHorizontal = false; // the direction the distances were measured in
    float m_fSlack = 0.0f;          // a vertical list's container beyond its rows
    float m_fLaidSlack = 0.0f;      // the slack the items were placed with
    int m_nLeavingHint = -1;        // the index of the item removeItem takes out
    float m_fMargin = 0.0f;
    ListViewGravity m_eGravity = ListViewGravity::CENTER_HORIZONTAL;
    int m_nSelected = -1;
    float m_fTotal = 0.0f; // the items' extents and the margins between them
    std::function<void(Ref*, ListViewEventType)> m_listCallback;
};

} // namespace engine
