/*
 * Checks the integer a screen carries as user data against an expected value, both taken from one
 * parameter text.
 */
#include "tutorial/ContionPanelData.h"

#include <vector>

#include "Support/Utility.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "game/Roots.h"

bool CContionPanelData::CheckContion(std::string& strParam)
{
    std::vector<std::string> vecParts;
    SplitString(strParam, vecParts, '|');
    // Tested before the screen lookup, so a parameter with fewer than two parts is false even when
    // the screen is missing.
    if (vecParts.size() < 2)
        return false;
    CUIManager* pScreens = Screens();
    CUIBase* pUI =
        pScreens != nullptr ? pScreens->GetUI(static_cast<EUIType>(StringToInt(vecParts[0]))) : nullptr;
    if (pUI == nullptr || pUI->GetRootWidget() == nullptr)
        return true;
    return pUI->getIntUserData() == StringToInt(vecParts[1]);
}
