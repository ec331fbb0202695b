#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Text.h"
#include "engine/Widget.h"

namespace testsupport
{

// A touch that begins and ends on the widget's world position, through the engine's dispatch.
inline void TapWidget(engine::Widget* pCtrl)
{
    ASSERT_NE(pCtrl, nullptr);
    const engine::Vec2 at = pCtrl->getWorldPosition();
    engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
    pDispatcher->injectTouchBegan(1, at);
    pDispatcher->injectTouchEnded(1, at);
}

// A text's string or a button's title; "<none>" for anything else.
inline std::string WidgetText(const engine::Widget* pWidget)
{
    if (auto* pButton = dynamic_cast<const engine::Button*>(pWidget))
        return pButton->getTitleText();
    auto* pText = dynamic_cast<const engine::Text*>(pWidget);
    return pText != nullptr ? pText->getString() : "<none>";
}

} // namespace testsupport
