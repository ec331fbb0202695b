#include "login/LoginLogic.h"

#include "core/Platform.h"

bool CLoginLogic::Init()
{
    m_nLoginStrategy = CPlatform::GetInstance()->GetLoginStrategy();
    return true;
}
