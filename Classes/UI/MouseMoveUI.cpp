/*
 * Builds a full-window panel with a touch node on it and keeps one touch listener registered for
 * that node. Init creates the panel, the node and the listener in that order, since each needs the
 * one before. The listener is retained here, so every path that drops it must release it once.
 */
#include "MouseMoveUI.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layout.h"
#include "engine/Node.h"

namespace
{
const char* const NAME = "MouseMoveUI";
}

CMouseMoveUI::~CMouseMoveUI()
{
    // The dispatcher may be gone by now; ReleaseUI removed the listener.
    if (m_pTouchListener != nullptr)
        m_pTouchListener->release();
}

bool CMouseMoveUI::ReleaseUI()
{
    // The began callback captures this screen, so the listener has to leave the dispatcher before
    // the screen is released.
    RemoveListener();
    return CUIBase::ReleaseUI();
}

bool CMouseMoveUI::Init()
{
    engine::Layout* pPanel = engine::Layout::create();
    pPanel->setName(NAME);
    pPanel->setContentSize(engine::Director::getInstance()->getWinSize());
    // InitUI stores the panel as m_pRoot, without which CreateTouchPanel would return early and
    // AddTouchEvent would find no node.
    const bool bOk = InitUI(pPanel);
    CreateTouchPanel();
    AddTouchEvent();
    return bOk;
}

void CMouseMoveUI::CreateTouchPanel()
{
    // An existing node is kept, so a second call adds no duplicate.
    if (m_pRoot == nullptr || m_pTouchNode != nullptr)
        return;
    m_pTouchNode = engine::Node::create();
    m_pTouchNode->setContentSize(engine::Director::getInstance()->getWinSize());
    m_pRoot->addChild(m_pTouchNode, 1);
}

void CMouseMoveUI::AddTouchEvent()
{
    if (m_pTouchNode == nullptr)
        return;
    RemoveListener();
    m_pTouchListener = engine::EventListenerTouchOneByOne::create();
    // This reference keeps m_pTouchListener valid whatever the dispatcher does with its own;
    // RemoveListener or the destructor gives it back.
    m_pTouchListener->retain();
    m_pTouchListener->setSwallowTouches(false);
    m_pTouchListener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        // Touches bring the overlay back while other screens are current.
        if (m_pRoot != nullptr)
            m_pRoot->setVisible(true);
        // Returning true claims the touch, which is what brings its later move and end events to
        // this listener.
        return true;
    };
    m_pTouchListener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    m_pTouchListener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    m_pTouchListener->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_pTouchListener,
                                                                                                  m_pTouchNode);
}

void CMouseMoveUI::RemoveListener()
{
    if (m_pTouchListener == nullptr)
        return;
    // After the director is gone its dispatcher is too, and it dropped every listener.
    engine::Director* pDirector = engine::Director::peekInstance();
    // The listener is taken out only when the director's dispatcher is still the one this layer
    // holds.
    if (pDirector != nullptr && pDirector->getEventDispatcher() == getEventDispatcher())
        pDirector->getEventDispatcher()->removeEventListener(m_pTouchListener);
    m_pTouchListener->release();
    m_pTouchListener = nullptr;
}

void CMouseMoveUI::OnShowPanel()
{
    AddTouchEvent();
}
