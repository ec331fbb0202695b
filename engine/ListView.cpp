#include "engine/ListView.h"

#include <algorithm>

#include "engine/SelectorCallback.h"

namespace engine
{

ListView* ListView::create()
{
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
    return true;
}

void ListView::setItemModel(Widget* pModel)
{
    if (pModel == m_pModel)
    {
        return;
    }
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
    int nAt = std::min(std::max(0, nIndex), getItemCount());
    m_vecItems.insert(m_vecItems.begin() + nAt, pItem);
    ScrollView::addChild(pItem, pItem->getLocalZOrder());
    layoutAfterChange(nAt, extentOf(pItem), true, pItem);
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
    const Vec2& anchor = pItem->getAnchorPoint();
    return Vec2(corner.x + anchor.x * fW, corner.y + anchor.y * fH);
}

void ListView::layoutAfterChange(int nIndex, float fExtent, bool bAdded, Widget* pAdded)
{
    if (m_pInner == nullptr || m_bRefreshing)
    {
        return;
    }
    m_bRefreshing = true;
    const bool bHorizontal = getDirection() == Direction::HORIZONTAL;
    const int nCount = getItemCount();
    // The margin that comes or goes with the item: none when it is or was the only one.
    const float fStep = fExtent + ((bAdded ? nCount : nCount + 1) > 1 ? m_fMargin : 0.0f);
    m_fTotal += bAdded ? fStep : -fStep;
    if (nCount == 0)
    {
        m_fTotal = 0.0f;
    }
    const float fOldInner =
        bHorizontal ? m_pInner->getContentSize().width : m_pInner->getContentSize().height;
    if (bHorizontal)
    {
        setInnerContainerSize(Size(m_fTotal, m_contentSize.height));
    }
    else
    {
        setInnerContainerSize(Size(m_contentSize.width, m_fTotal));
    }
    const Size& inner = m_pInner->getContentSize();
    // Vertical lists run down from the top: a taller container lifts every item.
    const float fLift = bHorizontal ? 0.0f : inner.height - fOldInner;
    // Items after the change move along the list by the step.
    const float fAfter = (bAdded ? fStep : -fStep) * (bHorizontal ? 1.0f : -1.0f);
    const int nFirstAfter = bAdded ? nIndex + 1 : nIndex;
    for (int i = fLift != 0.0f ? 0 : nFirstAfter; i < nCount; ++i)
    {
        const float fMove = fLift + (i >= nFirstAfter ? fAfter : 0.0f);
        if ((bAdded && i == nIndex) || fMove == 0.0f)
        {
            continue;
        }
        Widget* pItem = m_vecItems[static_cast<size_t>(i)];
        Vec2 position = pItem->getPosition();
        if (bHorizontal)
        {
            position.x += fMove;
        }
        else
        {
            position.y += fMove;
        }
        pItem->setPosition(position);
    }
    if (pAdded != nullptr)
    {
        // Its corner along the list: after the items before it.
        float fBefore = 0.0f;
        if (nIndex > 0)
        {
            const Widget* pPrev = m_vecItems[static_cast<size_t>(nIndex - 1)];
            const float fPrevW = pPrev->getContentSize().width * pPrev->getScaleX();
            const float fPrevH = pPrev->getContentSize().height * pPrev->getScaleY();
            const Vec2& prevAnchor = pPrev->getAnchorPoint();
            fBefore = bHorizontal ? pPrev->getPosition().x - prevAnchor.x * fPrevW + fPrevW + m_fMargin
                                  : pPrev->getPosition().y - prevAnchor.y * fPrevH - m_fMargin;
        }
        else
        {
            fBefore = bHorizontal ? 0.0f : inner.height;
        }
        pAdded->setPosition(placeAcross(pAdded, bHorizontal ? fBefore : fBefore - fExtent));
    }
    m_bRefreshing = false;
}

void ListView::forgetItem(Node* pChild)
{
    auto it = std::find(m_vecItems.begin(), m_vecItems.end(), pChild);
    if (it != m_vecItems.end())
    {
        m_vecItems.erase(it);
    }
}

void ListView::removeItem(int nIndex)
{
    Widget* pItem = getItem(nIndex);
    if (pItem != nullptr)
    {
        removeChild(pItem, true);
    }
}

void ListView::removeLastItem()
{
    removeItem(getItemCount() - 1);
}

void ListView::removeAllItems()
{
    m_vecItems.clear();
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
    refreshView();
}

void ListView::refreshView()
{
    if (m_pInner == nullptr || m_bRefreshing)
    {
        return;
    }
    m_bRefreshing = true;
    bool bHorizontal = getDirection() == Direction::HORIZONTAL;
    float fTotal = 0.0f;
    for (std::size_t i = 0; i < m_vecItems.size(); ++i)
    {
        fTotal += extentOf(m_vecItems[i]);
        if (i + 1 < m_vecItems.size())
        {
            fTotal += m_fMargin;
        }
    }
    if (bHorizontal)
    {
        setInnerContainerSize(Size(fTotal, m_contentSize.height));
    }
    else
    {
        setInnerContainerSize(Size(m_contentSize.width, fTotal));
    }
    m_fTotal = fTotal;
    const Size& inner = m_pInner->getContentSize();
    float fCursor = bHorizontal ? 0.0f : inner.height;
    for (Widget* pItem : m_vecItems)
    {
        const float fExtent = extentOf(pItem);
        pItem->setPosition(placeAcross(pItem, bHorizontal ? fCursor : fCursor - fExtent));
        fCursor += bHorizontal ? fExtent + m_fMargin : -(fExtent + m_fMargin);
    }
    m_bRefreshing = false;
}

void ListView::addChild(Node* pChild)
{
    addChild(pChild, pChild != nullptr ? pChild->getLocalZOrder() : 0);
}

void ListView::addChild(Node* pChild, int nLocalZOrder)
{
    if (dynamic_cast<Widget*>(pChild) != nullptr && pChild->getParent() == nullptr)
    {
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
    Widget* pItem = dynamic_cast<Widget*>(pChild);
    int nIndex = getIndex(pItem);
    float fExtent = nIndex >= 0 ? extentOf(pItem) : 0.0f;
    forgetItem(pChild);
    ScrollView::removeChild(pChild, bCleanup);
    if (nIndex >= 0)
    {
        layoutAfterChange(nIndex, fExtent, false, nullptr);
    }
}

void ListView::removeAllChildren()
{
    removeAllItems();
}

void ListView::removeAllChildrenWithCleanup(bool)
{
    removeAllItems();
}

void ListView::interceptTouchEvent(TouchEventType eType, Widget* pSender, Touch* pTouch)
{
    retain();
    if (eType == TOUCH_EVENT_BEGAN || eType == TOUCH_EVENT_ENDED)
    {
        // The item that holds the sender.
        Node* pNode = pSender;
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
    m_pInner->setPosition(pView->m_pInner->getPosition());
}

} // namespace engine
