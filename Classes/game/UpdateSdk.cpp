/*
 * Keeps one shared download address and passes it to the platform's browser call when it is not
 * empty.
 */
#include "game/UpdateSdk.h"

#include "core/Platform.h"

CUpdateSdk* CUpdateSdk::GetInstance()
{
    static CUpdateSdk s_instance;
    return &s_instance;
}

void CUpdateSdk::DownSdkUrl()
{
    if (m_strDownUrl.empty())
        return;
    if (CPlatform* pPlatform = CPlatform::GetInstance())
        pPlatform->JumpBrower(m_strDownUrl.c_str());
}
