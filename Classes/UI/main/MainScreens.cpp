/*
 * Registers the class behind each main screen type with the UI manager, one call per type. The
 * type and the class in a call must belong together, since lookups elsewhere name both, and a new
 * main screen is added with its own line here.
 */
#include "UI/main/MainScreens.h"

#include "UI/framework/UIManager.h"
#include "UI/main/ExitGameUI.h"
#include "UI/main/MainSecondaryUI.h"
#include "UI/main/MainUI.h"
#include "UI/main/MsgLevelUpUI.h"
#include "UI/main/PlayerInfoUI.h"
#include "UI/main/SystemNoticeUI.h"
#include "UI/main/SystemSetUI.h"
#include "UI/main/SystemUI.h"

void RegisterMainScreens()
{
    CUIManager::RegisterScreen<CMainUI>(EUIType_MainUI);
    CUIManager::RegisterScreen<CMsgLevelUpUI>(EUIType_MsgLevelUpUI);
    CUIManager::RegisterScreen<CMainSecondaryUI>(EUIType_MainSecondaryUI);
    CUIManager::RegisterScreen<CSystemUI>(EUIType_SystemUI);
    CUIManager::RegisterScreen<CSystemNoticeUI>(EUIType_SystemNoticeUI);
    CUIManager::RegisterScreen<CSystemSetUI>(EUIType_SystemSetUI);
    CUIManager::RegisterScreen<CPlayerInfoUI>(EUIType_PlayerInfoUI);
    CUIManager::RegisterScreen<CExitGameUI>(EUIType_ExitGameUI);
}
