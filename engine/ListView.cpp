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
    refreshView();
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
        const Widget* pItem = m_vecItems[i];
        fTotal += bHorizontal ? pItem->getContentSize().width * pItem->getScaleX()
                              : pItem->getContentSize().height * pItem->getScaleY();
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
    const Size& inner = m_pInner->getContentSize();
    float fCursor = bHorizontal ? 0.0f : inner.height;
    for (Widget* pItem : m_vecItems)
    {
        float fW = pItem->getContentSize().width * pItem->getScaleX();
        float fH = pItem->getContentSize().height * pItem->getScaleY();
        const Vec2& anchor = pItem->getAnchorPoint();
        Vec2 corner; // lower-left corner of the item in the inner container
        if (bHorizontal)
        {
            corner.x = fCursor;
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
            fCursor += fW + m_fMargin;
        }
        else
        {
            corner.y = fCursor - fH;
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
            fCursor -= fH + m_fMargin;
        }
        pItem->setPosition(Vec2(corner.x + anchor.x * fW, corner.y + anchor.y * fH));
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
    bool bItem = getIndex(dynamic_cast<Widget*>(pChild)) >= 0;
    forgetItem(pChild);
    ScrollView::removeChild(pChild, bCleanup);
    if (bItem)
    {
        refreshView();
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
