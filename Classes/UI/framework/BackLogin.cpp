/*
 * Confirming lets the platform's login strategy choose the way back: delete the game through the
 * platform, return the player to the login, or, for 7, both in that order.
 */
#include "UI/framework/BackLogin.h"

#include "core/Platform.h"
#include "game/Player.h"

void CBackLogin::OnClickConfirBtn()
{
    CPlatform* pPlatform = CPlatform::GetInstance();
    // Without a platform the strategy is 0 and takes the default branch, so the cases that use
    // pPlatform need no null test.
    const int nStrategy = pPlatform != nullptr ? pPlatform->GetLoginStrategy() : 0;
    switch (nStrategy)
    {
        case 4:
        case 5:
        case 6:
        case 8:
            pPlatform->DeleteGame();
            return;
        case 7:
            pPlatform->DeleteGame();
            break;
        default:
            break;
    }
    if (CPlayer::m_pInstance != nullptr)
        CPlayer::m_pInstance->BackToLogin();
}
