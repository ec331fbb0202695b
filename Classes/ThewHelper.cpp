#include "ThewHelper.h"

void CThewHelper::EnterBackground()
{
    // No countdown runs before a login fills the stamina, so only the mark is kept.
    m_bBackground = true;
}

void CThewHelper::ClearThewParam()
{
    // The countdown is started by the stamina replies; until one runs there is nothing to stop.
}

void CThewHelper::OnFrameMove(float dt)
{
    (void)dt;
}
