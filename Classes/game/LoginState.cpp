#include "game/LoginState.h"

#include "UI/framework/UIManager.h"

namespace
{
// Login screens released when the login is left.
const int LEAVE_RELEASE[] = {51, 81, 82, 134, 50, 113};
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
    for (int nType : LEAVE_RELEASE)
        pUI->ReleaseUI(static_cast<EUIType>(nType));
    pUI->ClearCurUI();
}
