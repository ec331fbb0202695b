#include "UI/login/LoginNoticeUI.h"

// The notice area is a control of the screen's layout; a screen without it leaves the
// points as they are.

void CLoginNoticeUI::GetNoticePos(engine::Vec2& point)
{
    (void)point;
}

void CLoginNoticeUI::GetNoticePosRD(engine::Vec2& point)
{
    (void)point;
}
