/*
 * Builds the login screens when the login state is entered and, when it is left, releases a fixed
 * list of screens before clearing the current one. Without a screen manager both directions do
 * nothing.
 */
#include "game/LoginState.h"

#include "UI/framework/UIManager.h"

namespace
{
// Login screens released when the login is left.
const EUIType LEAVE_RELEASE[] = {EUIType_LoginAccountUI,        EUIType_LoginRegisterUI,
                                 EUIType_LoginModifyPasswordUI, EUIType_LoginNoticeUI,
                                 EUIType_LoginSelectServerUI,   EUIType_SelectServerUI};
}

void CLoginState::Enter()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    if (pUI == nullptr)
        return;
    pUI->CreateLoginGameUI();
    pUI->CreateLoginAccountUI();
    pUI->CreateLoginRegisterUI();
    pUI->CreateModeifyPasswordUI();
}

void CLoginState::Leave()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    if (pUI == nullptr)
        return;
    // The list also names screens Enter does not build, the notice and server selection.
    for (EUIType eType : LEAVE_RELEASE)
        pUI->ReleaseUI(eType);
    pUI->ClearCurUI();
}
