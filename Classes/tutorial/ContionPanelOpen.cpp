/*
 * Looks up a screen by its type number and reads the visibility of its root widget.
 */
#include "tutorial/ContionPanelOpen.h"

#include "Support/Utility.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "game/Roots.h"

bool CContionPanelOpen::CheckContion(std::string& strParam)
{
    CUIManager* pScreens = Screens();
    CUIBase* pUI =
        pScreens != nullptr ? pScreens->GetUI(static_cast<EUIType>(StringToInt(strParam))) : nullptr;
    // The tests run left to right, so a missing screen or root gives false before isVisible is
    // reached.
    return pUI != nullptr && pUI->GetRootWidget() != nullptr && pUI->GetRootWidget()->isVisible();
}
