/*
 * Ties the screen classes of the login flow to their type constants, so that CUIManager can create
 * a screen from its type alone.
 */
#include "UI/login/LoginScreens.h"

#include "UI/framework/UIManager.h"
#include "UI/login/ChoosePlayerUI.h"
#include "UI/login/CreatePlayerUI.h"
#include "UI/login/LoginAccountUI.h"
#include "UI/login/LoginGameUI.h"
#include "UI/login/LoginLogoUI.h"
#include "UI/login/LoginModifyPasswordUI.h"
#include "UI/login/LoginNoticeUI.h"
#include "UI/login/LoginRegisterUI.h"
#include "UI/login/LoginSelectServerUI.h"

void RegisterLoginScreens()
{
    // The pairs have to match the constants the screens use themselves: CLoginNoticeUI, for one,
    // hides itself as EUIType_LoginNoticeUI, and the logo asks for EUIType_LoginGameUI.
    CUIManager::RegisterScreen<CLoginLogoUI>(EUIType_LoginLogoUI);
    CUIManager::RegisterScreen<CLoginGameUI>(EUIType_LoginGameUI);
    CUIManager::RegisterScreen<CLoginSelectServerUI>(EUIType_LoginSelectServerUI);
    CUIManager::RegisterScreen<CLoginAccountUI>(EUIType_LoginAccountUI);
    CUIManager::RegisterScreen<CCreatePlayerUI>(EUIType_CreatePlayerUI);
    CUIManager::RegisterScreen<CChoosePlayerUI>(EUIType_ChoosePlayerUI);
    CUIManager::RegisterScreen<CLoginRegisterUI>(EUIType_LoginRegisterUI);
    CUIManager::RegisterScreen<CLoginModifyPasswordUI>(EUIType_LoginModifyPasswordUI);
    CUIManager::RegisterScreen<CLoginNoticeUI>(EUIType_LoginNoticeUI);
}
