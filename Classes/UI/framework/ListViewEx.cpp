/*
 * Listens to a list view and translates its scroll events into slider positions and page-turn
 * callbacks. PushListView stores the settings and hooks OnEvent to the list; a touch arms the edge
 * report and lets the slider follow, scrolling consults both flags, and a release goes on to
 * OnRelease. A page turn ends in SetListToTop, which stops the slider from following until the
 * next touch. List, slider and owner are held as raw pointers, so they have to stay alive while
 * events arrive.
 */
#include "UI/framework/ListViewEx.h"

#include "engine/Console.h"
#include <cstdio>

namespace
{
// How far the content may be pulled past an end before the list reports it.
const float EDGE_PULL = 150.0f;
} // namespace

void CListViewEx::PushListView(engine::ListView* pListView, float fQuickDistance, float fSlowDistance,
                               float fEventTime, bool bBounce, bool bDirectionLock,
                               engine::ScrollView::Direction eDirection)
{
    if (pListView == nullptr)
    {
        engine::consolePrintf("CListViewEx::PushListView(ListView *pListView)\n");
        return;
    }
    m_pListView = pListView;
    m_fQuickDistance = fQuickDistance;
    m_fSlowDistance = fSlowDistance;
    pListView->setBounceEnabled(bBounce);
    pListView->setDirectionLockEnabled(bDirectionLock);
    pListView->setDirection(eDirection);
    pListView->setEventInterval(fEventTime);
    // The handler captures a raw this, so this object has to live as long as the list can send
    // events.
    pListView->addEventListener([this](engine::Ref* pSender, engine::ScrollviewEventType eType)
                                { OnEvent(pSender, eType); });
}

void CListViewEx::PushSlider(engine::Slider* pSlider)
{
    if (pSlider != nullptr)
        m_pSlider = pSlider;
}

void CListViewEx::DoCallBack(enumTurnPage eTurn)
{
    if (m_funcListener)
        m_funcListener(eTurn);
}

void CListViewEx::SetSliderProgress(int nPercent)
{
    if (m_pSlider != nullptr)
        m_pSlider->setPercent(nPercent);
}

void CListViewEx::SetListToTop()
{
    if (m_pListView == nullptr)
        return;
    m_pListView->jumpToTop();
    SetSliderProgress(0);
    // Scroll events after the jump now take the else branch in OnEvent, which holds the slider at
    // 0 until a new touch begins.
    m_bSliderFollows = false;
}

void CListViewEx::OnEvent(engine::Ref* pSender, engine::ScrollviewEventType eType)
{
    (void)pSender;
    if (m_pListView == nullptr)
        return;
    switch (eType)
    {
        case engine::SCROLLVIEW_EVENT_TOUCH_BEGAN:
            m_bSliderFollows = true;
            m_bEdgeArmed = true;
            break;
        case engine::SCROLLVIEW_EVENT_SCROLLING:
        {
            const float fY = m_pListView->getInnerContainerPosition().y;
            const float fInner = m_pListView->getInnerContainerSize().height;
            const float fView = m_pListView->getContentSize().height;
            // One report per touch: both ends may be passed in one step, the top first.
            if (m_bEdgeArmed)
            {
                // The comparison is strict: an offset of 150 reports nothing, 151 does.
                if (fY - EDGE_PULL > 0.0f)
                {
                    DoCallBack(TurnPage_PastTop);
                    // Disarming keeps later scroll steps of the same drag from repeating the
                    // report.
                    m_bEdgeArmed = false;
                }
                if (fY + fInner + EDGE_PULL - fView < 0.0f)
                {
                    DoCallBack(TurnPage_PastBottom);
                    m_bEdgeArmed = false;
                }
            }
            if (m_bSliderFollows)
            {
                const float fRange = fInner - fView;
                // Maps the container offset to a percentage of the scrollable height. With content
                // 1000 high in a view of 400 the range is 600: offset -600 gives 0, -150 gives 75
                // and 0 gives 100. Content exactly as high as the view has range 0 and would
                // divide by zero, hence the fixed 0.
                SetSliderProgress(fRange == 0.0f ? 0 : static_cast<int>((fRange + fY) * 100.0f / fRange));
            }
            else
            {
                SetSliderProgress(0);
            }
            break;
        }
        case engine::SCROLLVIEW_EVENT_QUICK_RELEASE:
            OnRelease(true);
            break;
        case engine::SCROLLVIEW_EVENT_SLOW_RELEASE:
            OnRelease(false);
            break;
        default:
            break;
    }
}

void CListViewEx::OnRelease(bool bQuick)
{
    // A drag that was not locked to the horizontal turns no page.
    if (m_pListView->getLockedDirection() != engine::ScrollView::LOCKED_HORIZONTAL)
        return;
    const float fBegin = m_pListView->getTouchStartLocation().x;
    const float fEnd = m_pListView->getTouchEndLocation().x;
    const float fDistance = bQuick ? m_fQuickDistance : m_fSlowDistance;
    enumTurnPage eTurn;
    // With a start at x 300 and a distance of 100, an end at 150 is a left swipe, since 200 > 150.
    if (fBegin - fDistance > fEnd)
        eTurn = bQuick ? TurnPage_QuickLeft : TurnPage_SlowLeft;
    else if (fBegin - fDistance < fEnd)
        eTurn = bQuick ? TurnPage_QuickRight : TurnPage_SlowRight;
    else
        return;
    // The owner hears of the turn first, so items it changes in the callback are in place when the
    // list is refreshed and sent to its top.
    DoCallBack(eTurn);
    m_pListView->refreshView();
    SetSliderProgress(0);
    SetListToTop();
}
