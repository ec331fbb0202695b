#pragma once

#include "engine/Vec2.h"

#include "UI/framework/UIBase.h"

// The login notice screen (type 134): a web view is laid over its notice area.
class CLoginNoticeUI : public CUIBase
{
public:
    CLoginNoticeUI() = default;

    // The top-left and the bottom-right corner of the notice area in screen pixels; the
    // point is left unchanged when the screen has no notice area.
    void GetNoticePos(engine::Vec2& point);
    void GetNoticePosRD(engine::Vec2& point);
};
