/*
 * Registers CPlotUI with the screen manager under its screen type.
 */
#include "UI/tutorial/TutorialScreens.h"

#include "UI/framework/UIManager.h"
#include "UI/tutorial/PlotUI.h"

void RegisterTutorialScreens()
{
    CUIManager::RegisterScreen<CPlotUI>(EUIType_PlotUI);
}
