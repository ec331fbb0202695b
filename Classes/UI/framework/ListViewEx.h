#pragma once

#include <functional>

#include "engine/ListView.h"
#include "engine/Ref.h"
#include "engine/Slider.h"

// The page-turn event given to a list's owner: 1/2 a quick horizontal swipe (2 to the
// left), 3/4 a slow one (4 to the left), 5/6 the list scrolled past its bottom/top end.
enum enumTurnPage
{
    TurnPage_QuickRight = 1,
    TurnPage_QuickLeft = 2,
    TurnPage_SlowRight = 3,
    TurnPage_SlowLeft = 4,
    TurnPage_PastBottom = 5,
    TurnPage_PastTop = 6,
};

// Turns swipes on a list view into page-turn events for its owner and keeps an optional
// slider in step with the scroll position.
class CListViewEx : public engine::Ref
{
public:
    CListViewEx() = default;

    void PushListView(engine::ListView* pListView, float fQuickDistance, float fSlowDistance,
                      float fEventTime, bool bBounce, bool bDirectionLock,
                      engine::ScrollView::Direction eDirection);
    template <class T>
    void AddListenerEvent(T* pOwner, void (T::*pFunc)(enumTurnPage))
    {
        m_funcListener = [pOwner, pFunc](enumTurnPage eTurn) { (pOwner->*pFunc)(eTurn); };
    }
    void PushSlider(engine::Slider* pSlider);
    void DoCallBack(enumTurnPage eTurn);
    void SetSliderProgress(int nPercent);
    void SetListToTop();

    void OnEvent(engine::Ref* pSender, engine::ScrollviewEventType eType);

    engine::ListView* GetListView() const { return m_pListView; }

private:
    void OnRelease(bool bQuick);

    std::function<void(enumTurnPage)> m_funcListener;
    engine::ListView* m_pListView = nullptr;
    engine::Slider* m_pSlider = nullptr;
    float m_fQuickDistance = 0.0f;
    float m_fSlowDistance = 0.0f;
    bool m_bSliderFollows = false;
    bool m_bEdgeArmed = false;
};
