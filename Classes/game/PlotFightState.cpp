#include "game/PlotFightState.h"

#include "UI/framework/UIManager.h"
#include "game/FightState.h"

namespace
{
const int LEAVE_RELEASE[] = {3, 2, 6, 5};
// The plot screen, the tutorial overlay and the PvP result screen.
const int LEAVE_HIDE[] = {74, 76, 159};
}

void CPlotFightState::Enter()
{
    CFightState::BeginEnter();
    if (CUIManager* pUI = CUIManager::m_pInstance)
    {
        pUI->CreateAnswerUI();
        pUI->CreateStandUI();
    }
    CFightState::EndEnter();
}

void CPlotFightState::Leave()
{
    CFightState::BeginLeave();
    if (CUIManager* pUI = CUIManager::m_pInstance)
    {
        for (int nType : LEAVE_RELEASE)
            pUI->ReleaseUI(static_cast<EUIType>(nType));
        for (int nType : LEAVE_HIDE)
            pUI->HidePanelDirect(static_cast<EUIType>(nType));
    }
    CFightState::EndLeave();
}
