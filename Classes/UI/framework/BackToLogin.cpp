#include "UI/framework/BackToLogin.h"

#include "UI/framework/UIManager.h"
#include "game/Player.h"

namespace
{
// The fight, creation and arena screens that a return to the login closes.
const EUIType BACK_TO_LOGIN_HIDDEN_UI[] = {
    static_cast<EUIType>(52),  static_cast<EUIType>(3),   static_cast<EUIType>(2),
    static_cast<EUIType>(6),   static_cast<EUIType>(5),   static_cast<EUIType>(90),
    static_cast<EUIType>(105), static_cast<EUIType>(110), static_cast<EUIType>(78)};
} // namespace

void CBackToLogin::OnClickConfirBtn()
{
    if (CUIManager* pUI = CUIManager::m_pInstance)
    {
        for (EUIType eType : BACK_TO_LOGIN_HIDDEN_UI)
            pUI->HidePanelDirect(eType);
    }
    if (CPlayer::m_pInstance != nullptr)
        CPlayer::m_pInstance->BackToLogin();
}
