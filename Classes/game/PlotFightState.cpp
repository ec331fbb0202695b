/*
 * Both methods put their own screen work between the begin and end halves of CFightState. The two
 * screens that entering creates are among those that leaving releases.
 */
#include "game/PlotFightState.h"

#include "UI/framework/UIManager.h"
#include "game/FightState.h"

namespace
{
const EUIType LEAVE_RELEASE[] = {EUIType_FightOverUI, EUIType_DialogueUI, EUIType_AnswerUI, EUIType_StandUI};
// The plot screen, the tutorial overlay and the PvP result screen.
const EUIType LEAVE_HIDE[] = {EUIType_PlotUI, EUIType_NewbieUI, EUIType_PVPOverUI};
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
    // Without a UI manager only the screen work is skipped; EndLeave still runs to match
    // BeginLeave.
    if (CUIManager* pUI = CUIManager::m_pInstance)
    {
        for (EUIType eType : LEAVE_RELEASE)
            pUI->ReleaseUI(eType);
        for (EUIType eType : LEAVE_HIDE)
            pUI->HidePanelDirect(eType);
    }
    CFightState::EndLeave();
}
