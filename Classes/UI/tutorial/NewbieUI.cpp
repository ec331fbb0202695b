#include "UI/tutorial/NewbieUI.h"

#include "engine/Director.h"
#include "engine/Layout.h"

namespace
{
const char* const NAME = "NewbieUI";
}

bool CNewbieUI::Init()
{
    engine::Layout* pPanel = engine::Layout::create();
    pPanel->setName(NAME);
    pPanel->setContentSize(engine::Director::getInstance()->getWinSize());
    return InitUI(pPanel);
}
