#include "CardUIHelper.h"

void CCardUIHelper::OnFrameMove(float dt)
{
    // No shared rows exist before the card screens create them, so nothing is pending.
    (void)dt;
}
