#pragma once

#include "engine/Vec2.h"

#include "UI/framework/UIBase.h"

// The login notice screen (type 134): the app lays a web view over its notice frame.
class CLoginNoticeUI : public CUIBase
{
public:
    CLoginNoticeUI() = default;

    bool DoDataExchange() override;
    bool DoEventAdd() override;
    // Closes the web view, then hides the screen.
    void EnsureButton(engine::Ref* pSender, engine::TouchEventType eType);

    // The upper-left and the lower-right corner of the notice frame in device pixels (y
    // from the top of the screen), whatever the frame's anchor; the point is left
    // unchanged when the screen has no frame.
    void GetNoticePos(engine::Vec2& point);
    void GetNoticePosRD(engine::Vec2& point);

private:
    void ToDevicePixels(engine::Vec2& point) const;

    engine::Widget* m_pUnused = nullptr;
    engine::Widget* m_pEnsureBtn = nullptr;
    engine::Widget* m_pFrame = nullptr;
};
