/*
 * Brings up the main screen when its client state is entered and takes down the feature screens
 * opened from it when the state is left. Enter and Leave mirror each other: what one creates
 * through the screen manager and the card helper, the other releases, and both empty the queue of
 * screens waiting to open. The notice bar is the exception, being only shown and hidden here. The
 * screen manager and the game logic are checked separately, so each half of the work runs even
 * when the other manager is absent.
 */
#include "game/MainUIState.h"

#include "UI/framework/UIImageMgr.h"
#include "UI/framework/UIManager.h"
#include "cards/CardUIHelper.h"
#include "dungeon/MopUpUIHelper.h"
#include "game/GameLogicMgr.h"

namespace
{
// Feature screens released when the main screen is left, in this order; the mail collection
// screen goes last.
const EUIType LEAVE_RELEASE[] = {EUIType_MailListUI,
                                 EUIType_MailSendUI,
                                 EUIType_SignInUI,
                                 EUIType_VipUI,
                                 EUIType_FinalUI,
                                 EUIType_FinalConfirmUI,
                                 EUIType_ArenaParticipantUI,
                                 EUIType_RechargeUI,
                                 EUIType_FubenRewardItem,
                                 EUIType_FubenSwordUI,
                                 EUIType_TaskUI,
                                 EUIType_HintAddFriendUI,
                                 EUIType_ActivityRankUI,
                                 EUIType_EquipStrength,
                                 EUIType_CardShowUI,
                                 EUIType_TreasureBoxShowUI,
                                 EUIType_ThewNoEnoughUI,
                                 EUIType_TreasureBoxUI,
                                 EUIType_ActivityFubenListUI,
                                 EUIType_ActivityUI,
                                 EUIType_ShopBuyConfir,
                                 EUIType_FriendFightAffirmUI,
                                 EUIType_FriendInfoUI,
                                 EUIType_MainUI,
                                 EUIType_CardPackageUI,
                                 EUIType_CardAddExpUI,
                                 EUIType_CardInfoUI,
                                 EUIType_SetBattleLeaderUI,
                                 EUIType_SetBattleMemberUI,
                                 EUIType_MainSecondaryUI,
                                 EUIType_FriendHelpFightUI,
                                 EUIType_FriendListUI,
                                 EUIType_SelectServerUI,
                                 EUIType_FubenBaseListUI,
                                 EUIType_FubenUI,
                                 EUIType_ShopUI,
                                 EUIType_CardOriginSourceUI,
                                 EUIType_ItemPackageUI,
                                 EUIType_ItemDetailUI,
                                 EUIType_ArenaConfirmUI,
                                 EUIType_QuestionplazaUI,
                                 EUIType_Questionplaza_MeUI,
                                 EUIType_InputQuestionUI,
                                 EUIType_MopUpUI,
                                 EUIType_MopUpSucceedUI,
                                 EUIType_ArenaLeagueUI,
                                 EUIType_ArenaLeagueRankUI,
                                 EUIType_ArenaLeagueItem,
                                 EUIType_ArenaLeaguePromoteUI,
                                 EUIType_AnswerActivityUI,
                                 EUIType_ShopBuyUI,
                                 EUIType_ArenaLeagueRankBattleQueueUI,
                                 EUIType_SystemUI,
                                 EUIType_SystemSetUI,
                                 EUIType_QuestionplazaShareUI,
                                 EUIType_ExitGameUI,
                                 EUIType_FubenStarRankUI,
                                 EUIType_FubenStarRankItem,
                                 EUIType_PVPUI,
                                 EUIType_PVPEnterUI,
                                 EUIType_PVPInfoUI,
                                 EUIType_PVPRankUI,
                                 EUIType_PVPDefendUI,
                                 EUIType_PVPFightConfirUI,
                                 EUIType_TalkSpeakUI,
                                 EUIType_TalkUI,
                                 EUIType_TalkPrivateUI,
                                 EUIType_PVPRoleBattleQueueInfoUI,
                                 EUIType_PVPRuleUI,
                                 EUIType_PVPRewardListUI,
                                 EUIType_CrusadeUI,
                                 EUIType_PVPTrialReadyFightUI,
                                 EUIType_TouchGoldUI,
                                 EUIType_TouchGoldItemInfoUI,
                                 EUIType_CrusadeRuleUI,
                                 EUIType_ShopSellUI,
                                 EUIType_OrdealShareUI,
                                 EUIType_ReceiveAllMailUI};
}

void CMainUIState::Enter()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // Emptied before anything is shown, so that no screen queued under the previous state opens
    // over the main screen.
    if (pUI != nullptr)
        pUI->ClearOpenUIQueue();
    // Depends on the game logic alone, which is why it sits between the two screen manager checks:
    // the item UI is created even when there is no screen manager.
    if (pLogic != nullptr && pLogic->GetCardUIHelper() != nullptr)
        pLogic->GetCardUIHelper()->CreateItemUI();
    if (pUI == nullptr)
        return;
    // Leave releases the main screen, so each entry has to create it again before showing it. The
    // notice bar has no create call here because Leave merely hides it.
    pUI->CreateMainUI();
    pUI->ShowPanelDirect(EUIType_MainUI);
    pUI->ShowPanelDirect(EUIType_NoticeUI);
}

// Works from the outside in: first the screens, then the UI held by the card and mop-up helpers,
// and last the images and the open queue. Keep that order when adding a step.
void CMainUIState::Leave()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pUI != nullptr)
    {
        // A new feature screen opened from the main screen has to be added to this list, or it is
        // not released here when the state changes.
        for (EUIType eType : LEAVE_RELEASE)
            pUI->ReleaseUI(eType);
        // These two are hidden instead of released, so they are not in the list above. Enter
        // counts on this for the notice bar, which it shows without creating.
        pUI->HidePanelDirect(EUIType_NoticeUI);
        pUI->HidePanelDirect(EUIType_GiftExchangeUI);
        // Follows the releases, so the record of the current screen does not outlast the screens
        // just given up.
        pUI->ClearCurUI();
    }
    if (pLogic != nullptr)
    {
        if (pLogic->GetCardUIHelper() != nullptr)
            pLogic->GetCardUIHelper()->ReleaseItemUI();
        if (pLogic->GetMopUpUIHelper() != nullptr)
            pLogic->GetMopUpUIHelper()->ReleaseUI();
    }
    if (pUI == nullptr)
        return;
    // The image cleanup waits until the screens and both helpers have released their UI; moved
    // further up, it would run while those screens still existed.
    if (pUI->GetImageMgr() != nullptr)
        pUI->GetImageMgr()->Clean();
    // Emptied again at the very end, which also drops whatever the releases and hides above may
    // have queued.
    pUI->ClearOpenUIQueue();
}
