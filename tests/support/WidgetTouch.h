#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ScrollView.h"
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

// The widget of the tag below the parent at any depth (also inside scroll views), or null.
inline engine::Widget* FindWidget(engine::Widget* pParent, int nTag)
{
    if (pParent == nullptr)
        return nullptr;
    if (engine::Widget* pChild = pParent->getWidgetChildByTag(nTag))
        return pChild;
    for (engine::Node* pNode : pParent->getChildren())
        if (engine::Widget* pFound = FindWidget(dynamic_cast<engine::Widget*>(pNode), nTag))
            return pFound;
    if (auto* pScroll = dynamic_cast<engine::ScrollView*>(pParent))
        for (engine::Node* pNode : pScroll->getInnerContainer()->getChildren())
            if (engine::Widget* pFound = FindWidget(dynamic_cast<engine::Widget*>(pNode), nTag))
                return pFound;
    return nullptr;
}

} // namespace testsupport
