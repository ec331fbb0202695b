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
    RemoveListener();
}

bool CMouseMoveUI::Init()
{
    engine::Layout* pPanel = engine::Layout::create();
    pPanel->setName(NAME);
    pPanel->setContentSize(engine::Director::getInstance()->getWinSize());
    const bool bOk = InitUI(pPanel);
    CreateTouchPanel();
    AddTouchEvent();
    return bOk;
}

void CMouseMoveUI::CreateTouchPanel()
{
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
    m_pTouchListener->retain();
    m_pTouchListener->setSwallowTouches(false);
    m_pTouchListener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        // Touches bring the overlay back while other screens are current.
        if (m_pRoot != nullptr)
            m_pRoot->setVisible(true);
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
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_pTouchListener);
    m_pTouchListener->release();
    m_pTouchListener = nullptr;
}

void CMouseMoveUI::OnShowPanel()
{
    AddTouchEvent();
}
