/*
 * Binds three screen classes to their type ids through CUIManager, one call for each screen.
 */
#include "UI/framework/FrameworkScreens.h"

#include "UI/framework/LoadFailUI.h"
#include "UI/framework/LoadingUI.h"
#include "UI/framework/PromptUI.h"
#include "UI/framework/UIManager.h"

void RegisterFrameworkScreens()
{
    CUIManager::RegisterScreen<CLoadingUI>(EUIType_LoadingUI);
    CUIManager::RegisterScreen<CLoadFailUI>(EUIType_LoadFailUI);
    CUIManager::RegisterScreen<CPromptUI>(EUIType_PromptUI);
}
