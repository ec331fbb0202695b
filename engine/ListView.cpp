/*
 * Keeps an ordered list of widgets inside a scroll view and positions them lazily along one axis.
 * insertCustomItem and addChild meet in adoptItem, and a single removal ends in onChildLeft; both
 * change m_vecItems and m_vecPlaces at the same index, then call markMoved and resizeInner. That
 * order matters, because markMoved and resizeInner read the item count after the change. Positions
 * are set only when the inner container calls layOutChildren, which works through the pending
 * range, or through every item after refreshView.
 */
#include "engine/ListView.h"

#include <algorithm>

#include "engine/SelectorCallback.h"

namespace engine
{

ListView* ListView::create()
{
    // The new object starts with one reference. A failed init drops it, and otherwise autorelease
    // takes it over, so a caller that wants to keep the list must retain it or add it to a parent.
    ListView* pView = new ListView();
    if (!pView->init())
    {
        pView->release();
        return nullptr;
    }
    pView->autorelease();
    return pView;
}

ListView::~ListView()
{
    // The base class destructors run after this body, so the container is told to stop calling
    // back before the list's own members are gone.
    if (m_pInner != nullptr)
    {
        m_pInner->setChildLayoutOwner(nullptr);
    }
    if (m_pModel != nullptr)
    {
        m_pModel->release();
    }
}

bool ListView::init()
{
    if (!ScrollView::init())
    {
        return false;
    }
    setDirection(Direction::VERTICAL);
    // This has to follow ScrollView::init, since m_pInner is used here without a check. From now
    // on the container reports to layOutChildren, onChildLeft and onChildResized.
    m_pInner->setChildLayoutOwner(this);
    return true;
}

void ListView::setItemModel(Widget* pModel)
{
    if (pModel == m_pModel)
    {
        return;
    }
    // Retaining the new model before releasing the old one matters when the old one is all that
    // keeps the new one alive, for instance as its parent.
    if (pModel != nullptr)
    {
        pModel->retain();
    }
    if (m_pModel != nullptr)
    {
        m_pModel->release();
    }
    m_pModel = pModel;
}

void ListView::pushBackDefaultItem()
{
    // Without a model this does nothing. The list receives a clone, so the model itself never
    // becomes an item.
    if (m_pModel != nullptr)
    {
        pushBackCustomItem(m_pModel->clone());
    }
}

void ListView::insertDefaultItem(int nIndex)
{
    if (m_pModel != nullptr)
    {
        insertCustomItem(m_pModel->clone(), nIndex);
    }
}

void ListView::pushBackCustomItem(Widget* pItem)
{
    insertCustomItem(pItem, getItemCount());
}

void ListView::insertCustomItem(Widget* pItem, int nIndex)
{
    // A widget that already has a parent is ignored, which keeps one widget from being listed
    // twice or claimed from another container.
    if (pItem == nullptr || pItem->getParent() != nullptr)
    {
        return;
    }
    adoptItem(pItem, nIndex);
}

void ListView::adoptItem(Node* pChild, int nIndex)
{
    Widget* pItem = dynamic_cast<Widget*>(pChild);
    if (pItem == nullptr)
    {
        return;
    }
    // Out-of-range indices are clamped: with three items, -2 inserts at 0 and 7 inserts at 3.
    const int nAt = std::min(std::max(0, nIndex), getItemCount());
    // The vector holds plain pointers and takes no reference, so an entry must go when its item
    // leaves the container. Both vectors are filled before the child is attached, so a layout that
    // runs meanwhile finds matching entries; the fresh ItemPlace makes placeItem set both
    // coordinates.
    m_vecItems.insert(m_vecItems.begin() + nAt, pItem);
    m_vecPlaces.insert(m_vecPlaces.begin() + nAt, ItemPlace());
    markMoved(nAt, true, false);
    // The margin comes with the item unless it is the only one.
    resizeInner(extentOf(pItem) + (getItemCount() > 1 ? m_fMargin : 0.0f));
    // The base version is named on purpose: the override here would see a widget without a parent
    // and call adoptItem again without end.
    ScrollView::addChild(pItem, pItem->getLocalZOrder());
}

float ListView::extentOf(const Widget* pItem) const
{
    return getDirection() == Direction::HORIZONTAL ? pItem->getContentSize().width * pItem->getScaleX()
                                                   : pItem->getContentSize().height * pItem->getScaleY();
}

Vec2 ListView::placeAcross(const Widget* pItem, float fAlong) const
{
    const bool bHorizontal = getDirection() == Direction::HORIZONTAL;
    const Size& inner = m_pInner->getContentSize();
    float fW = pItem->getContentSize().width * pItem->getScaleX();
    float fH = pItem->getContentSize().height * pItem->getScaleY();
    Vec2 corner; // lower-left corner of the item in the inner container
    if (bHorizontal)
    {
        corner.x = fAlong;
        switch (m_eGravity)
        {
            case ListViewGravity::TOP:
                corner.y = inner.height - fH;
                break;
            case ListViewGravity::BOTTOM:
                corner.y = 0.0f;
                break;
            // Gravities meant for the other axis land here too, so the default CENTER_HORIZONTAL
            // centres the items of a horizontal list vertically.
            default:
                corner.y = (inner.height - fH) * 0.5f;
                break;
        }
    }
    else
    {
        corner.y = fAlong;
        switch (m_eGravity)
        {
            case ListViewGravity::LEFT:
                corner.x = 0.0f;
                break;
            case ListViewGravity::RIGHT:
                corner.x = inner.width - fW;
                break;
            default:
                corner.x = (inner.width - fW) * 0.5f;
                break;
        }
    }
    // setPosition places the anchor point, not the corner. In a container 200 wide, a centred item
    // 100 wide has its corner at 50, and with an anchor of 0.5 its position is 100.
    const Vec2& anchor = pItem->getAnchorPoint();
    return Vec2(corner.x + anchor.x * fW, corner.y + anchor.y * fH);
}

void ListView::resizeInner(float fDelta)
{
    m_fTotal += fDelta;
    // The total is kept by adding and subtracting floats, so an empty list resets it to exactly
    // zero and drops any rounding left over.
    if (m_vecItems.empty())
    {
        m_fTotal = 0.0f;
    }
    if (isHorizontal())
    {
        setInnerContainerSize(Size(m_fTotal, m_contentSize.height));
    }
    else
    {
        // The slack is read back from the container after the call, because the container may end
        // up taller than the size asked for. With rows of 120 in a container of 180 the slack is
        // 60, and the last row starts at 60.
        setInnerContainerSize(Size(m_contentSize.width, m_fTotal));
        // Rows hang from the top: a list shorter than its view leaves room below them.
        m_fSlack = m_pInner->getContentSize().height - m_fTotal;
    }
}

void ListView::markMoved(int nIndex, bool bAdded, bool bRemoved)
{
    // The pending range is renumbered first so that it still names the same items. With [2,5)
    // pending, an insertion at 2 gives [3,6) and one at 4 gives [2,6), while a removal at 3 gives
    // [2,4).
    if (m_nMovedFrom < m_nMovedTo)
    {
        if (bAdded)
        {
            m_nMovedFrom += m_nMovedFrom >= nIndex ? 1 : 0;
            m_nMovedTo += m_nMovedTo > nIndex ? 1 : 0;
        }
        else if (bRemoved)
        {
            m_nMovedFrom -= m_nMovedFrom > nIndex ? 1 : 0;
            m_nMovedTo -= m_nMovedTo > nIndex ? 1 : 0;
        }
    }
    // An item's distance is measured from the bottom (vertical) or the left (horizontal),
    // so only the items above or to the right of the change move.
    int nFrom = nIndex;
    // The count already includes the insertion or removal. In a horizontal list of five, after an
    // insertion at 2, the range is [2,5).
    int nTo = getItemCount();
    if (!isHorizontal())
    {
        // In a vertical list an insertion or a resize at 2 gives [0,3), which covers the item
        // itself, and a removal at 2 gives [0,2), since index 2 now names the item below the gap.
        nFrom = 0;
        nTo = bRemoved ? nIndex : nIndex + 1;
    }
    if (nFrom < nTo)
    {
        // An empty range is replaced, not merged: its reset start of 0 would otherwise pull every
        // item before nFrom into the layout. The test is stored because the next line already
        // changes one of the bounds it reads.
        const bool bNone = m_nMovedFrom >= m_nMovedTo;
        m_nMovedFrom = bNone ? nFrom : std::min(m_nMovedFrom, nFrom);
        m_nMovedTo = bNone ? nTo : std::max(m_nMovedTo, nTo);
    }
    // Even with no distance changed, a vertical list's slack may have.
    m_pInner->setChildLayoutPending();
}

void ListView::layOutChildren(Node* pContainer)
{
    if (pContainer != m_pInner)
    {
        return;
    }
    const bool bHorizontal = isHorizontal();
    const int nCount = getItemCount();
    if (bHorizontal != m_bLaidHorizontal)
    {
        // The distances were measured the other way.
        m_bPlaceAll = true;
        m_bLaidHorizontal = bHorizontal;
    }
    const int nFrom = m_bPlaceAll ? 0 : std::max(0, m_nMovedFrom);
    const int nTo = m_bPlaceAll ? nCount : std::min(m_nMovedTo, nCount);
    // A vertical list whose slack changed moves every item; each is placed in a pass of
    // its own then, else while its distance is set (one visit per item).
    const bool bPlaceEvery = !bHorizontal && m_fSlack != m_fLaidSlack;
    // The slack is left out of the stored distances and added only on placing, so a change of
    // slack alone moves the items without any distance being recomputed.
    const float fBase = bHorizontal ? 0.0f : m_fSlack;
    // The distance past item n: its own, its extent and the margin, summed alike on
    // every path so that a partial layout lands where a full one does.
    auto past = [this](size_t n, float fExtent) { return m_vecPlaces[n].fDistance + (fExtent + m_fMargin); };
    // With widths 50, 30 and 20 and a margin of 10 the distances are 0, 60 and 100. A layout that
    // starts at item 2 takes up the sum from item 1: 60 + (30 + 10) = 100.
    if (bHorizontal)
    {
        // Each distance is the one before plus that item's extent and the margin.
        float fNext = 0.0f;
        if (nFrom > 0)
        {
            const size_t nPrev = static_cast<size_t>(nFrom - 1);
            fNext = past(nPrev, extentOf(m_vecItems[nPrev]));
        }
        for (int i = nFrom; i < nTo; ++i)
        {
            const size_t n = static_cast<size_t>(i);
            m_vecPlaces[n].fDistance = fNext;
            fNext = past(n, placeItem(n, fBase));
        }
    }
    else
    {
        // From the bottom up: the last item stands on the bottom.
        float fNext = 0.0f;
        // Heights 50, 30 and 20 with a margin of 10 give distances 70, 30 and 0. Items from nTo on
        // keep theirs, so the sum resumes from the first of them.
        if (nTo < nCount)
        {
            const size_t nNext = static_cast<size_t>(nTo);
            fNext = past(nNext, extentOf(m_vecItems[nNext]));
        }
        for (int i = nTo - 1; i >= nFrom; --i)
        {
            const size_t n = static_cast<size_t>(i);
            m_vecPlaces[n].fDistance = fNext;
            fNext = past(n, bPlaceEvery ? extentOf(m_vecItems[n]) : placeItem(n, fBase));
        }
        if (bPlaceEvery)
        {
            for (size_t n = 0; n < m_vecItems.size(); ++n)
            {
                placeItem(n, fBase);
            }
        }
    }
    // This state is cleared only after the last placeItem call, which still reads m_bPlaceAll.
    m_fLaidSlack = m_fSlack;
    m_nMovedFrom = 0;
    m_nMovedTo = 0;
    m_bPlaceAll = false;
}

float ListView::placeItem(size_t nIndex, float fBase)
{
    Widget* pItem = m_vecItems[nIndex];
    ItemPlace& place = m_vecPlaces[nIndex];
    const bool bHorizontal = isHorizontal();
    const float fCorner = fBase + place.fDistance;
    if (m_bPlaceAll || !place.bPlaced)
    {
        // Placing an item whole sets the coordinate across the list as well, and discards any
        // offset given by hand. The coordinate along the list is remembered so that a later move
        // by hand can be told apart.
        const Vec2 position = placeAcross(pItem, fCorner);
        pItem->setPosition(position);
        place.fAlong = bHorizontal ? position.x : position.y;
        place.bPlaced = true;
        return extentOf(pItem);
    }
    // Only along the list, keeping what a hand moved it by since.
    const float fExtent = extentOf(pItem);
    const Vec2& anchor = pItem->getAnchorPoint();
    const float fAlong = fCorner + (bHorizontal ? anchor.x : anchor.y) * fExtent;
    const Vec2& position = pItem->getPosition();
    const float fNow = bHorizontal ? position.x : position.y;
    // If the layout last put the item at 100, a hand moved it to 130 and the new target is 140, it
    // goes to 130 + (140 - 100) = 170 and keeps its offset of 30. An item not moved by hand takes
    // the target itself, free of rounding.
    const float fTo = fNow == place.fAlong ? fAlong : fNow + (fAlong - place.fAlong);
    // The layout's own coordinate is stored, not fTo, so the offset is still known at the next
    // layout.
    place.fAlong = fAlong;
    if (fTo != fNow)
    {
        pItem->setPosition(bHorizontal ? Vec2(fTo, position.y) : Vec2(position.x, fTo));
    }
    return fExtent;
}

void ListView::onChildLeft(Node* pContainer, Node* pChild)
{
    if (pContainer != m_pInner)
    {
        return;
    }
    int nIndex = m_nLeavingHint;
    // The hint from removeItem spares a search, but it counts only if that index really holds the
    // leaving child. Otherwise the child is looked up, and one that is not listed, such as a plain
    // node, changes nothing.
    if (nIndex < 0 || nIndex >= getItemCount() || m_vecItems[static_cast<size_t>(nIndex)] != pChild)
    {
        auto it = std::find(m_vecItems.begin(), m_vecItems.end(), pChild);
        if (it == m_vecItems.end())
        {
            return;
        }
        nIndex = static_cast<int>(it - m_vecItems.begin());
    }
    // The extent has to be measured before the entry is erased, as resizeInner needs it
    // afterwards.
    const float fExtent = extentOf(m_vecItems[static_cast<size_t>(nIndex)]);
    m_vecItems.erase(m_vecItems.begin() + nIndex);
    m_vecPlaces.erase(m_vecPlaces.begin() + nIndex);
    markMoved(nIndex, false, true);
    // The margin goes with the item unless it was the only one.
    resizeInner(-(fExtent + (getItemCount() > 0 ? m_fMargin : 0.0f)));
}

void ListView::onChildResized(Node* pContainer, Node* pChild, const Size& oldSize)
{
    if (pContainer != m_pInner)
    {
        return;
    }
    auto it = std::find(m_vecItems.begin(), m_vecItems.end(), pChild);
    if (it == m_vecItems.end())
    {
        return;
    }
    const int nIndex = static_cast<int>(it - m_vecItems.begin());
    const Widget* pItem = *it;
    // oldSize is a content size without scale, so the current scale is applied to make it
    // comparable with extentOf. A height going from 40 to 55 at scale 1 grows the rows by 15; the
    // margins are unaffected.
    const float fOld =
        isHorizontal() ? oldSize.width * pItem->getScaleX() : oldSize.height * pItem->getScaleY();
    // The position across the list depends on the item's size too, so the item must be placed
    // whole again.
    m_vecPlaces[static_cast<size_t>(nIndex)].bPlaced = false;
    markMoved(nIndex, false, false);
    resizeInner(extentOf(pItem) - fOld);
}

void ListView::removeItem(int nIndex)
{
    // getItem returns null outside the list, so removeLastItem on an empty list, which passes -1,
    // does nothing.
    Widget* pItem = getItem(nIndex);
    if (pItem != nullptr)
    {
        // The hint is valid only during this one call and is reset right after it.
        m_nLeavingHint = nIndex;
        removeChild(pItem, true);
        m_nLeavingHint = -1;
    }
}

void ListView::removeLastItem()
{
    removeItem(getItemCount() - 1);
}

void ListView::removeAllItems()
{
    // With the vectors emptied first, onChildLeft finds none of the departing children and returns
    // early, instead of erasing and resizing for each one.
    m_vecItems.clear();
    m_vecPlaces.clear();
    m_nMovedFrom = 0;
    m_nMovedTo = 0;
    // The base version is called explicitly, because the override would lead straight back here.
    ScrollView::removeAllChildrenWithCleanup(true);
    m_nSelected = -1;
    refreshView();
}

Widget* ListView::getItem(int nIndex) const
{
    return nIndex >= 0 && nIndex < getItemCount() ? m_vecItems[static_cast<std::size_t>(nIndex)] : nullptr;
}

int ListView::getIndex(Widget* pItem) const
{
    auto it = std::find(m_vecItems.begin(), m_vecItems.end(), pItem);
    return it != m_vecItems.end() ? static_cast<int>(it - m_vecItems.begin()) : -1;
}

void ListView::setItemsMargin(float fMargin)
{
    m_fMargin = fMargin;
    refreshView();
}

void ListView::setGravity(ListViewGravity eGravity)
{
    m_eGravity = eGravity;
    refreshView();
}

void ListView::setListDirection(Direction eDirection)
{
    setDirection(eDirection == Direction::HORIZONTAL ? Direction::HORIZONTAL : Direction::VERTICAL);
    refreshView();
}

void ListView::onSizeChanged()
{
    ScrollView::onSizeChanged();
    // The gravity and the slack both depend on the list's own size, so every item is placed again.
    refreshView();
}

void ListView::refreshView()
{
    if (m_pInner == nullptr)
    {
        return;
    }
    // Counting afresh picks up scale changes, which onChildResized does not measure. Three items
    // of 40 with a margin of 10 give 140, as no margin follows the last.
    float fTotal = 0.0f;
    for (std::size_t i = 0; i < m_vecItems.size(); ++i)
    {
        fTotal += extentOf(m_vecItems[i]);
        if (i + 1 < m_vecItems.size())
        {
            fTotal += m_fMargin;
        }
    }
    // Zeroing the total first turns the delta passed to resizeInner into the whole extent.
    m_fTotal = 0.0f;
    resizeInner(fTotal);
    m_bPlaceAll = true;
    m_pInner->setChildLayoutPending();
}

void ListView::addChild(Node* pChild)
{
    addChild(pChild, pChild != nullptr ? pChild->getLocalZOrder() : 0);
}

void ListView::addChild(Node* pChild, int nLocalZOrder)
{
    // Null, a node that is not a widget, and a child that already has a parent go to the base
    // class and are not listed as items.
    if (dynamic_cast<Widget*>(pChild) != nullptr && pChild->getParent() == nullptr)
    {
        // The order is stored on the child first because adoptItem reads it back from there.
        pChild->setLocalZOrder(nLocalZOrder);
        adoptItem(pChild, getItemCount());
    }
    else
    {
        ScrollView::addChild(pChild, nLocalZOrder);
    }
}

void ListView::addChild(Node* pChild, int nLocalZOrder, int nTag)
{
    if (pChild != nullptr)
    {
        pChild->setTag(nTag);
    }
    addChild(pChild, nLocalZOrder);
}

void ListView::addChild(Node* pChild, int nLocalZOrder, const std::string& strName)
{
    if (pChild != nullptr)
    {
        pChild->setName(strName);
    }
    addChild(pChild, nLocalZOrder);
}

void ListView::removeChild(Node* pChild, bool bCleanup)
{
    if (pChild == nullptr)
    {
        return;
    }
    // The inner container tells onChildLeft of an item that leaves.
    ScrollView::removeChild(pChild, bCleanup);
}

void ListView::removeAllChildren()
{
    removeAllItems();
}

// The flag has no effect, since removeAllItems always asks for cleanup.
void ListView::removeAllChildrenWithCleanup(bool)
{
    removeAllItems();
}

void ListView::interceptTouchEvent(TouchEventType eType, Widget* pSender, Touch* pTouch)
{
    // The callback may drop the last outside reference to this list, so it is held until the base
    // call has finished.
    retain();
    if (eType == TOUCH_EVENT_BEGAN || eType == TOUCH_EVENT_ENDED)
    {
        // The item that holds the sender.
        Node* pNode = pSender;
        // The climb ends at the direct child of the inner container, or at null when the sender
        // lies outside it; getIndex then returns -1 and the selection stays as it was.
        while (pNode != nullptr && pNode->getParent() != m_pInner)
        {
            pNode = pNode->getParent();
        }
        int nIndex = getIndex(dynamic_cast<Widget*>(pNode));
        if (nIndex >= 0)
        {
            m_nSelected = nIndex;
            if (m_listCallback)
            {
                // A copy is called because the listener may replace m_listCallback, which would
                // destroy the function while it runs.
                std::function<void(Ref*, ListViewEventType)> callback = m_listCallback;
                callback(this, eType == TOUCH_EVENT_BEGAN ? LISTVIEW_ONSELECTEDITEM_START
                                                          : LISTVIEW_ONSELECTEDITEM_END);
            }
        }
    }
    ScrollView::interceptTouchEvent(eType, pSender, pTouch);
    release();
}

void ListView::addEventListenerListView(Ref* pTarget, SEL_ListViewEvent selector)
{
    // This shares m_listCallback with addEventListener, so whichever is set last replaces the
    // other.
    m_listCallback = selectorCallback(pTarget, selector);
}

Widget* ListView::createCloneInstance()
{
    return ListView::create();
}

void ListView::copySpecialProperties(Widget* pModel)
{
    ScrollView::copySpecialProperties(pModel);
    ListView* pView = dynamic_cast<ListView*>(pModel);
    if (pView == nullptr)
    {
        return;
    }
    m_fMargin = pView->m_fMargin;
    m_eGravity = pView->m_eGravity;
    // The model is cloned as well, so the two lists do not share one widget.
    setItemModel(pView->m_pModel != nullptr ? pView->m_pModel->clone() : nullptr);
}

void ListView::copyClonedWidgetChildren(Widget* pModel)
{
    ListView* pView = dynamic_cast<ListView*>(pModel);
    if (pView == nullptr)
    {
        ScrollView::copyClonedWidgetChildren(pModel);
        return;
    }
    for (Widget* pItem : pView->m_vecItems)
    {
        pushBackCustomItem(pItem->clone());
    }
    // The scroll offset is copied after the items because each insertion resizes the container.
    m_pInner->setPosition(pView->m_pInner->getPosition());
}

} // namespace engine
