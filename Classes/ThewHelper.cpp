#include "ThewHelper.h"

void CThewHelper::EnterBackground()
{
    // No countdown runs before a login fills the stamina, so only the mark is kept.
    m_bBackground = true;
}
