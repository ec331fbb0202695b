/*
 * Shows a notice and works out where its frame lies on the device's screen. GetNoticePos and
 * GetNoticePosRD each compute one corner in the engine's coordinates, where y grows upwards, and
 * ToDevicePixels then converts it.
 */
#include "UI/login/LoginNoticeUI.h"

#include "engine/Director.h"
#include "engine/GLView.h"

#include "core/Platform.h"
#include "game/Roots.h"

bool CLoginNoticeUI::DoDataExchange()
{
    BindCtrl(m_pUnused, 2);
    BindCtrl(m_pEnsureBtn, 13);
    BindCtrl(m_pFrame, 14);
    return true;
}

bool CLoginNoticeUI::DoEventAdd()
{
    AddTouchEvent(m_pEnsureBtn, &CLoginNoticeUI::EnsureButton);
    return true;
}

void CLoginNoticeUI::EnsureButton(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (!IsTouchEnded(eType))
        return;
    CPlatform::GetInstance()->CloseWeb();
    HidePanelDirect(EUIType_LoginNoticeUI);
}

// The corners come from the frame's anchor: the anchor point sits at the world position,
// so the frame reaches w * ax to its left and h * (1 - ay) above it.
void CLoginNoticeUI::GetNoticePos(engine::Vec2& point)
{
    if (m_pFrame == nullptr)
        return;
    const engine::Vec2 pos = m_pFrame->getWorldPosition();
    const engine::Size& size = m_pFrame->getContentSize();
    const engine::Vec2& anchor = m_pFrame->getAnchorPoint();
    point.x = pos.x - size.width * anchor.x;
    point.y = pos.y + size.height * (1.0f - anchor.y);
    ToDevicePixels(point);
}

void CLoginNoticeUI::GetNoticePosRD(engine::Vec2& point)
{
    if (m_pFrame == nullptr)
        return;
    const engine::Vec2 pos = m_pFrame->getWorldPosition();
    const engine::Size& size = m_pFrame->getContentSize();
    const engine::Vec2& anchor = m_pFrame->getAnchorPoint();
    // Example: position (100, 300), size 200 x 80 and anchor (0.25, 0.5) give x = 100 + 150 = 250
    // and y = 300 - 40 = 260.
    point.x = pos.x + size.width * (1.0f - anchor.x);
    point.y = pos.y - size.height * anchor.y;
    ToDevicePixels(point);
}

void CLoginNoticeUI::ToDevicePixels(engine::Vec2& point) const
{
    engine::Director* pDirector = engine::Director::getInstance();
    // The flip comes before the scaling because the window height is in unscaled units: with
    // height 640 and scale 2, y = 500 becomes 140 and then 280. Without a view the point is
    // flipped but not scaled.
    point.y = pDirector->getWinSize().height - point.y;
    if (engine::GLView* pView = pDirector->getOpenGLView())
    {
        point.x *= pView->getScaleX();
        point.y *= pView->getScaleY();
    }
}
