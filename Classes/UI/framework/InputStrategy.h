#pragma once

#include <functional>
#include <vector>

#include "engine/Layout.h"

namespace engine
{
class EventListenerTouchOneByOne;
class Touch;
class Event;
}

// A full-screen layer that keeps the input focus among a screen's text fields. Its touch
// listener exists only from a click on a registered field until the next touch outside all
// of them, and swallows every touch meanwhile.
class CInputStrategy : public engine::Layout
{
public:
    using WidgetCallback = std::function<void(engine::Widget*)>;

    static CInputStrategy* create();
    bool init() override;
    ~CInputStrategy() override;

    void PushInput(engine::Widget* pInput);
    // The handler screens add to their text fields.
    void OnClickInputEdit(engine::Ref* pSender, engine::TouchEventType eType);
    void AddTouchEvent();
    void RemoveTouchEvent();
    void RegisterClickEvent(WidgetCallback func) { m_funcClick = std::move(func); }
    void RegisterNullClickEvent(WidgetCallback func) { m_funcNullClick = std::move(func); }
    void ClearListener() { m_pFocused = nullptr; }
    void PushListener(engine::Widget* pWidget);
    engine::Widget* FindClickInput(const engine::Vec2& point) const;
    bool HitTest(const engine::Vec2& point) const;

    engine::Widget* GetFocused() const { return m_pFocused; }
    engine::EventListenerTouchOneByOne* GetTouchListener() const { return m_pTouchListener; }

private:
    bool OnTouchBegan(engine::Touch* pTouch, engine::Event* pEvent);
    void OnTouchEnded(engine::Touch* pTouch, engine::Event* pEvent);

    engine::EventListenerTouchOneByOne* m_pTouchListener = nullptr;
    engine::Widget* m_pFocused = nullptr;
    bool m_bBeganOnInput = false;
    WidgetCallback m_funcClick;
    WidgetCallback m_funcNullClick;
    std::vector<engine::Widget*> m_vecInputs;
};
