#include "MouseMoveUI.h"

#include "engine/Director.h"
#include "engine/Layout.h"

bool CMouseMoveUI::Init()
{
    engine::Layout* pPanel = engine::Layout::create();
    pPanel->setContentSize(engine::Director::getInstance()->getWinSize());
    return InitUI(pPanel);
}
