/*
 * Ties the dialogue, fight-over and stand screen classes to their screen types in the UI manager.
 */
#include "UI/battle/BattleScreens.h"

#include "UI/battle/DialogueUI.h"
#include "UI/battle/FightOverUI.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"

void RegisterBattleScreens()
{
    CUIManager::RegisterScreen<CDialogueUI>(EUIType_DialogueUI);
    CUIManager::RegisterScreen<CFightOverUI>(EUIType_FightOverUI);
    CUIManager::RegisterScreen<CStandUI>(EUIType_StandUI);
}
