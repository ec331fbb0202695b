/*
 * Initialisation copies the platform's login strategy into a member and reports success whatever
 * the strategy is.
 */
#include "LoginLogic.h"

#include "Platform.h"

bool CLoginLogic::Init()
{
    m_nLoginStrategy = CPlatform::GetInstance()->GetLoginStrategy();
    return true;
}
