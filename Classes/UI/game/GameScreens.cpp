/*
 * Links the screen type EUIType_GmUI to the class CGmUI.
 */
#include "UI/game/GameScreens.h"

#include "UI/framework/UIManager.h"
#include "UI/game/GmUI.h"

void RegisterGameScreens()
{
    CUIManager::RegisterScreen<CGmUI>(EUIType_GmUI);
}
