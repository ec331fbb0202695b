/*
 * Confirming first closes a fixed list of panels through the UI manager and then sends the player
 * back to the login.
 */
#include "UI/framework/BackToLogin.h"

#include "UI/framework/UIManager.h"
#include "game/Player.h"

namespace
{
// The fight, creation and arena screens that a return to the login closes.
const EUIType BACK_TO_LOGIN_HIDDEN_UI[] = {EUIType_CreatePlayerUI,  EUIType_FightOverUI,
                                           EUIType_DialogueUI,      EUIType_AnswerUI,
                                           EUIType_StandUI,         EUIType_ArenaRoundRankUI,
                                           EUIType_FinalContinueUI, EUIType_ArenaParticipantAnswerUI,
                                           EUIType_CardShowUI};
} // namespace

void CBackToLogin::OnClickConfirBtn()
{
    // The two steps are independent: without a UI manager no panel is closed, but the player still
    // goes back, and without a player the panels still close.
    if (CUIManager* pUI = CUIManager::m_pInstance)
    {
        for (EUIType eType : BACK_TO_LOGIN_HIDDEN_UI)
            pUI->HidePanelDirect(eType);
    }
    if (CPlayer::m_pInstance != nullptr)
        CPlayer::m_pInstance->BackToLogin();
}
