/*
 * Routes touches among the text fields registered with PushInput. A finished click on a field
 * reaches OnClickInputEdit, which focuses it and installs the listener; from then on OnTouchBegan
 * moves the focus and OnTouchEnded either reports a click or ends the session. Both share
 * m_bBeganOnInput, so a gesture is judged by where it started, not by where the finger lifts.
 * Field and focus pointers are stored without a retain, so the widgets have to outlive their use
 * here.
 */
#include "UI/framework/InputStrategy.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/TextField.h"
#include "engine/Touch.h"

CInputStrategy* CInputStrategy::create()
{
    CInputStrategy* pLayer = new CInputStrategy();
    if (!pLayer->init())
    {
        delete pLayer;
        return nullptr;
    }
    pLayer->autorelease();
    return pLayer;
}

bool CInputStrategy::init()
{
    if (!engine::Layout::init())
        return false;
    setContentSize(engine::Director::getInstance()->getWinSize());
    return true;
}

CInputStrategy::~CInputStrategy()
{
    // The listener's lambdas capture a raw this, so it has to go before the object does.
    RemoveTouchEvent();
}

void CInputStrategy::PushInput(engine::Widget* pInput)
{
    m_vecInputs.push_back(pInput);
}

void CInputStrategy::OnClickInputEdit(engine::Ref* pSender, engine::TouchEventType eType)
{
    if (eType != engine::TOUCH_EVENT_ENDED)
        return;
    auto* pField = dynamic_cast<engine::TextField*>(pSender);
    if (pField == nullptr)
        return;
    m_pFocused = pField;
    AddTouchEvent();
}

void CInputStrategy::AddTouchEvent()
{
    // One listener at a time: a second click on a field keeps the first.
    if (m_pTouchListener != nullptr)
        return;
    m_pTouchListener = engine::EventListenerTouchOneByOne::create();
    // This extra hold keeps the pointer valid whatever the dispatcher does with its own;
    // RemoveTouchEvent gives it back.
    m_pTouchListener->retain();
    m_pTouchListener->setSwallowTouches(true);
    m_pTouchListener->onTouchBegan = [this](engine::Touch* pTouch, engine::Event* pEvent)
    { return OnTouchBegan(pTouch, pEvent); };
    m_pTouchListener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    m_pTouchListener->onTouchEnded = [this](engine::Touch* pTouch, engine::Event* pEvent)
    { OnTouchEnded(pTouch, pEvent); };
    m_pTouchListener->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_pTouchListener, this);
}

void CInputStrategy::RemoveTouchEvent()
{
    if (m_pTouchListener == nullptr)
        return;
    engine::Director* pDirector = engine::Director::peekInstance();
    // Without a director, or with a dispatcher other than the director's, the removal is skipped,
    // but the hold is still released below.
    if (pDirector != nullptr && pDirector->getEventDispatcher() == getEventDispatcher())
        pDirector->getEventDispatcher()->removeEventListener(m_pTouchListener);
    m_pTouchListener->release();
    m_pTouchListener = nullptr;
}

void CInputStrategy::PushListener(engine::Widget* pWidget)
{
    if (pWidget != nullptr)
        m_pFocused = pWidget;
}

engine::Widget* CInputStrategy::FindClickInput(const engine::Vec2& point) const
{
    // Where fields overlap, the one registered first wins.
    for (engine::Widget* pInput : m_vecInputs)
    {
        if (pInput != nullptr && pInput->hitTest(point))
            return pInput;
    }
    return nullptr;
}

bool CInputStrategy::HitTest(const engine::Vec2& point) const
{
    return m_pFocused != nullptr && m_pFocused->hitTest(point);
}

bool CInputStrategy::OnTouchBegan(engine::Touch* pTouch, engine::Event* pEvent)
{
    m_bBeganOnInput = false;
    engine::Widget* pInput = FindClickInput(pTouch->getLocation());
    // Returning true outside the fields still claims the touch, so OnTouchEnded is called for it
    // and can end the session.
    if (pInput == nullptr)
        return true;
    m_bBeganOnInput = true;
    // Going from one field to another closes the old field's keyboard first; touching the focused
    // field again skips this.
    if (pInput != m_pFocused && m_pFocused != nullptr)
    {
        if (auto* pField = dynamic_cast<engine::TextField*>(m_pFocused))
            pField->detachWithIME();
        m_pFocused = pInput;
    }
    if (m_pFocused != nullptr)
        m_pFocused->onTouchBegan(pTouch, pEvent);
    return true;
}

void CInputStrategy::OnTouchEnded(engine::Touch* pTouch, engine::Event* pEvent)
{
    (void)pTouch;
    (void)pEvent;
    if (m_pFocused == nullptr)
        return;
    if (m_bBeganOnInput)
    {
        if (m_funcClick)
            m_funcClick(m_pFocused);
        return;
    }
    engine::Widget* pFocused = m_pFocused;
    if (auto* pField = dynamic_cast<engine::TextField*>(pFocused))
    {
        pField->setDetachWithIME(true);
        pField->detachWithIME();
    }
    // The listener goes before the callback runs, so a handler may call AddTouchEvent and get a
    // new one. m_pFocused keeps its value; ClearListener is what empties it.
    RemoveTouchEvent();
    if (m_funcNullClick)
        m_funcNullClick(pFocused);
}
