/*
 * Fills the player record and its helpers with fixed values, then ends the login. ShowMainScreen
 * returns false and changes nothing while a singleton it needs is null, so a caller can repeat it
 * until it succeeds. The record is reset first, the values go in next, the login screens are
 * hidden after that, and LoadOver comes last.
 */
#include "SamplePlayer.h"

#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "core/MsgCenterMgr.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "social/FriendHelper.h"
#include "social/MailHelper.h"

namespace sampleplayer
{

namespace
{

// The sample card table's cards share one hero, so the player owns one of them.
const int SAMPLE_CARD = 1001;
// The login screens the login replies leave behind them.
const EUIType LOGIN_SCREENS[] = {static_cast<EUIType>(47), static_cast<EUIType>(49),
                                 static_cast<EUIType>(134)};

} // namespace

bool ShowMainScreen()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pPlayer == nullptr || pLogic == nullptr || CUIManager::m_pInstance == nullptr)
    {
        return false;
    }
    // The reset stands before the setters, so it cannot undo any value set below.
    pPlayer->ResetMem();
    pPlayer->SetPlayerId(10001);
    pPlayer->SetRoleName("Sample");
    CDynamicData* pData = pPlayer->GetDynamicData();
    pData->SetCurLevel(20);
    pData->SetSlot(CDynamicData::SLOT_EXP, 1200);
    pData->SetCurThew(42);
    pData->SetGold(5000000000ULL);
    pData->SetSlot(CDynamicData::SLOT_RUNE, 320);
    pData->SetSlot(CDynamicData::SLOT_VIP_LEVEL, 3);
    if (pLogic->GetTimeMgr() != nullptr)
    {
        // The next free card draw an hour ahead.
        pData->SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME,
                       static_cast<int>(pLogic->GetTimeMgr()->GetTimestamp() + 3600));
    }
    pPlayer->GetCardContainer()->AddCard(SAMPLE_CARD, 18, 3, true, EAddCardSource_Default);
    if (CBattleQueueHelper* pQueues = pLogic->GetBattleQueueHelper())
    {
        // The queue names the card by its id, so the card is put into the container first; queue 1
        // is filled before it is made the current one.
        pQueues->SetBattleQueue(1, {SAMPLE_CARD});
        pQueues->SetNowBattleQueueIndex(1);
    }
    if (pLogic->GetFriendHelper() != nullptr)
    {
        pLogic->GetFriendHelper()->SetFriendApplyNum(2);
    }
    if (pLogic->GetMailHelper() != nullptr)
    {
        pLogic->GetMailHelper()->SetNoReadMailNum(1);
    }
    pPlayer->GetThewHelper()->BeginThewRestore(65.0f);
    // A server notice waiting for the notice bar, as a 30119 leaves it.
    if (pLogic->GetPromptHelper() != nullptr)
    {
        pLogic->GetPromptHelper()->AddNotice(EPrompt_NoticeText, {"Welcome back, Sample!"});
    }
    if (pLogic->GetMsgCenterMgr() != nullptr)
    {
        pLogic->GetMsgCenterMgr()->DispatchMsg("Notice_Msg");
    }
    // The login screens go before LoadOver, with every sample value already in place by then.
    for (EUIType eScreen : LOGIN_SCREENS)
    {
        CUIManager::m_pInstance->HidePanelDirect(eScreen);
    }
    pPlayer->LoadOver();
    return true;
}

} // namespace sampleplayer
