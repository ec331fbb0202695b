/*
 * Redraws the marks on the home panel's slots from the size of the current line-up and the number
 * of owned cards. The marks are cleared first, so each early return after that leaves none shown.
 */
#include "MainSecondaryHelper.h"

#include "BattleQueueHelper.h"
#include "CardContainer.h"
#include "GameLogicMgr.h"
#include "MainSecondaryUI.h"
#include "Player.h"
#include "UIManager.h"

void CMainSecondaryHelper::PlayBattleSpecialEffect()
{
    CUIManager* pScreens = CUIManager::m_pInstance;
    CMainSecondaryUI* pHome = pScreens != nullptr ? pScreens->FindUI<CMainSecondaryUI>(EUIType_MainSecondaryUI) : nullptr;
    if (pHome == nullptr)
        return;
    for (int i = 0; i < CMainSecondaryUI::SLOT_COUNT; ++i)
        pHome->SetNotGoBattlePicShow(i, false);
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CBattleQueueHelper* pQueues = pLogic != nullptr ? pLogic->GetBattleQueueHelper() : nullptr;
    if (pQueues == nullptr || CPlayer::m_pInstance == nullptr)
        return;
    const int nQueued = pQueues->GetBattleQueueSize(pQueues->GetNowBattleQueueIndex());
    const int nOwned = CPlayer::m_pInstance->GetCardContainer()->GetCardCount();
    // With 2 cards queued and 6 owned, slots 2, 3 and 4 are marked. With 2 queued and 2 owned no
    // card is left to add, so nothing is marked.
    if ((nQueued > 0 || nOwned <= 0) && nQueued != nOwned)
    {
        for (int i = nQueued; i < CMainSecondaryUI::SLOT_COUNT; ++i)
            pHome->SetNotGoBattlePicShow(i, true);
    }
    else if (nQueued == 0 && nOwned > 0)
    {
        // An empty line-up with cards at hand marks just the first slot.
        pHome->SetNotGoBattlePicShow(0, true);
    }
}
