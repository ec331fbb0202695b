/*
 * Holds the logged-in player's state in member objects and steers them through login, calendar
 * resets and fights. FrameOnMove compares the game clock with the last seen month, day and hour. A
 * fight runs from RealEnterFuBen through StartRound to LoadRoundEnemies, all reading the fight
 * cache, which must be filled beforehand. The result methods expect the player's numbers to hold
 * the new level already, since they detect a level-up by comparing it with the previous one. The
 * stage questions at the end look up the table record of the current stage. Managers reached
 * through Logic() and the screens may be absent, so their use is guarded.
 */
#include "game/Player.h"
#include "game/Roots.h"

#include <algorithm>
#include <cstdio>

#include "UI/battle/DialogueUI.h"
#include "UI/battle/FightOverUI.h"
#include "UI/battle/StandUI.h"
#include "UI/dungeon/TaskUI.h"
#include "UI/framework/ConfirPrompt.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/main/MsgLevelUpUI.h"
#include "UI/quiz/AnswerUI.h"
#include "arena/TrialCom.h"
#include "battle/BattleMgr.h"
#include "battle/MobAtkReviseEffectMgr.h"
#include "core/LuaLogic.h"
#include "core/MsgCenterMgr.h"
#include "core/Platform.h"
#include "core/TimeMgr.h"
#include "dungeon/ActivityHelper.h"
#include "engine/Console.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "quiz/AnswerStatistical.h"
#include "quiz/BossAnswerTalentLogic.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/FubenBase.h"
#include "tables/PlayerLevelParam.h"
#include "tables/ReliveGold.h"
#include "tables/SceneStandData.h"
#include "tables/TableDataMgr.h"
#include "tutorial/NewbieData.h"

namespace
{

const EUIType UI_MAIN_BARS = EUIType_MainUI;
const EUIType UI_FIGHT_OVER = EUIType_FightOverUI;
const EUIType UI_ANSWER = EUIType_AnswerUI;
const EUIType UI_LEVEL_UP = EUIType_MsgLevelUpUI;
const EUIType UI_NOTICE_BAR = EUIType_NoticeUI;
const EUIType UI_LOGIN = EUIType_LoginGameUI;
const EUIType UI_HOME_PANEL = EUIType_MainSecondaryUI;
const EUIType UI_PLOT = EUIType_PlotUI;
const EUIType UI_NEWBIE = EUIType_NewbieUI;
const EUIType UI_ARENA_ANSWERS = EUIType_ArenaParticipantAnswerUI;
const EUIType UI_LOGIN_NOTICE = EUIType_LoginNoticeUI;

// The message of a line-up whose leadership exceeds the level's.
const int TEXT_LEADERSHIP_SHORT = 42;
const int TASK_COUNT_HOUR = 1; // the task count type that counts the hours played into

// Does nothing when the game logic or the state manager is absent, and the caller is not told.
void EnterClientState(EClientState eState)
{
    if (Logic() != nullptr && Logic()->GetClientStateMgr() != nullptr)
        Logic()->GetClientStateMgr()->EnterState(eState);
}

} // namespace

// In a constructor the virtual GetGameClock resolves to this class's own version, so a derived
// class's clock is not used yet. With no clock at this point m_bDateRebase keeps its initial true,
// and a later frame takes the date without running any reset.
CPlayer::CPlayer()
{
    if (GetGameClock() != nullptr)
        StoreClockDate();
}

CTimeMgr* CPlayer::GetGameClock() const
{
    return Logic() != nullptr ? Logic()->GetTimeMgr() : nullptr;
}

void CPlayer::StoreClockDate()
{
    CTimeMgr* pClock = GetGameClock();
    if (pClock == nullptr)
        return;
    // The three fields, the offset and the flag belong together: a date stored without its offset
    // would look like another clock change on the next frame.
    m_nLastMonth = pClock->GetMonth();
    m_nLastDay = pClock->GetDay();
    m_nLastHour = pClock->GetHour();
    m_nDateOffset = pClock->GetTimeOffset();
    m_bDateRebase = false;
}

bool CPlayer::Init()
{
    // The card table has to be loaded by now. Without it the list is left empty, and the return
    // value does not show it, since that comes from the base class alone.
    LoadNoGetCards();
    return CSingleMgr::Init();
}

void CPlayer::Stop()
{
    CSingleMgr::Stop();
}

void CPlayer::LoadNoGetCards()
{
    // Cleared first because this also runs at every login reset; otherwise the cards would be
    // added a second time.
    m_CardContainer.ClearNoGetCard();
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const int nCount = pTables != nullptr ? pTables->GetDataCount(TABLE_CARD) : 0;
    // Row numbers run from 0 to the count less one; with no table manager the count is 0 and the
    // loop is skipped. Sorting once after the loop is enough.
    for (int nId = 0; nId < nCount; ++nId)
        m_CardContainer.LoadNoGetCard(nId);
    m_CardContainer.SortNoGetCard();
}

void CPlayer::FrameOnMove(float dt)
{
    if (CTimeMgr* pClock = GetGameClock())
    {
        // The login's server-time offset moves the calendar without a day having passed: the
        // counters its replies filled are today's. The clock shows the moved date from the
        // frame after the offset was set, and that date is taken without running the resets.
        if (pClock->GetTimeOffset() != m_nDateOffset)
        {
            // A change takes two frames. If the offset goes from 0 to 3600, this frame only notes
            // 3600 and raises the flag, the next stores the moved date, and the one after compares
            // again. Should the offset change once more in between, this branch runs again and the
            // date is taken a frame later.
            m_nDateOffset = pClock->GetTimeOffset();
            m_bDateRebase = true;
        }
        else if (m_bDateRebase)
        {
            StoreClockDate();
        }
        else
        {
            // Each of the three keeps its own last value, so one frame may run one, two or all of
            // them; at a month's turn all three fields can differ at once.
            ResetMonthData();
            ResetDayData();
            ResetHourData();
        }
    }
    if (Logic() != nullptr && Logic()->GetMainSecondaryHelper() != nullptr)
        Logic()->GetMainSecondaryHelper()->FreeChoseCardRedPoint();
    m_ThewHelper.OnFrameMove(dt);
    CSingleMgr::FrameOnMove(dt);
}

void CPlayer::ResetMonthData()
{
    CTimeMgr* pClock = GetGameClock();
    if (pClock == nullptr || pClock->GetMonth() == m_nLastMonth)
        return;
    // Stored before the reset so that the following frames find no difference and the reset runs
    // once per change.
    m_nLastMonth = pClock->GetMonth();
    m_SignInMgr.ResetMonthData();
}

void CPlayer::ResetDayData()
{
    CTimeMgr* pClock = GetGameClock();
    if (pClock == nullptr || pClock->GetDay() == m_nLastDay)
        return;
    // The test is for a different day, not a later one, so the step from 31 to 1 triggers the
    // resets just as 14 to 15 does. A new counter that is limited per day needs its line below.
    m_nLastDay = pClock->GetDay();

    m_FubenMgr.ResetDayData();
    m_TaskMgr.ResetDayData();
    m_ArenaHelper.ResetDayData();
    m_SignInMgr.ResetDayData();
    m_DynamicData.SetSlot(CDynamicData::SLOT_THEW_GIFT_GOT, 0);
    m_DynamicData.SetSlot(CDynamicData::SLOT_THEW_GIFT_GIVEN, 0);
    m_DynamicData.SetSlot(CDynamicData::SLOT_THEW_BUY, 0);
    m_DynamicData.SetSlot(CDynamicData::SLOT_GOLD_BUY, 0);
    m_DynamicData.SetSlot(CDynamicData::SLOT_ARENA_ENTRIES, 0);
    m_DynamicData.SetSlot(CDynamicData::SLOT_FINAL_ENTRIES, 0);
    m_PVPCom.SetChallengeCount(0);
    m_PVPCom.SetVipChallengeCount(0);
    m_TrialCom.SetResetCount(0);
    m_DynamicData.SetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY, 0);
}

void CPlayer::ResetHourData()
{
    CTimeMgr* pClock = GetGameClock();
    if (pClock == nullptr || pClock->GetHour() == m_nLastHour)
        return;
    m_nLastHour = pClock->GetHour();
    // m_nLastHour was replaced on the line above, so the task counter receives the hour that has
    // just begun, not the one that ended.
    m_TaskMgr.AddTaskCountData(TASK_COUNT_HOUR, 1, m_nLastHour);
    // The task screen redraws its list from the counters.
    if (CTaskUI* pTasks = CUIManager::m_pInstance != nullptr
                              ? CUIManager::m_pInstance->FindUI<CTaskUI>(EUIType_TaskUI)
                              : nullptr)
        pTasks->RefreshTaskList(m_TaskMgr.GetTaskType());
}

void CPlayer::LoadOver()
{
    // The state change comes first because CMainUIState::Enter is what creates the main screen
    // shown below.
    EnterClientState(EClientState_Main);
    m_CardContainer.ChangeCardState();
    ShowPanelDirect(UI_MAIN_BARS);
    ShowPanelDirect(UI_NOTICE_BAR);
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->ShowPanel(UI_HOME_PANEL);
    if (Logic() != nullptr && Logic()->GetLuaLogic() != nullptr)
        Logic()->GetLuaLogic()->ExeLuaFunction("Player_Enter_Main");
}

void CPlayer::ClearLoginState()
{
    m_CardContainer.ClearCardContainer();
    m_BattleQueue.ClearBattleQueue();
    m_DynamicData.ClearDynamicData();
    m_ClientBattleCache.ClearBattleCache();
    m_PropsContainer.ClearPropsContainer();
    m_FubenMgr.Reset();
    m_ThewHelper.ClearThewParam();
    m_ShopCom.Reset();
    m_SignInMgr.Reset();
    m_NewExamLogic.ClearNewExamData();
    m_TaskMgr.Reset();
    m_NewbieCom.Clear();
    m_RechargeCom.ClearRechargeTime();
    if (CGameLogicMgr* pLogic = Logic())
    {
        if (CNewbieData* pNewbie = pLogic->GetNewbieData())
        {
            pNewbie->Clear();
            pNewbie->SetFightCount(0);
        }
        if (pLogic->GetActivityHelper() != nullptr)
            pLogic->GetActivityHelper()->ClearActivityInfo();
        if (pLogic->GetBattleQueueHelper() != nullptr)
            pLogic->GetBattleQueueHelper()->BattleHelperClear();
    }
    // Comes last so that the list of cards not owned is rebuilt after the previous player's cards
    // are gone.
    LoadNoGetCards();
}

void CPlayer::ResetMem()
{
    ClearLoginState();
    m_PVPCom.Reset();
    m_ArenaHelper.Reset();
    m_TrialCom.Reset();
}

void CPlayer::BackToLogin()
{
    engine::consolePrintf("CPlayer::BackToLogin\n");
    // The data is cleared before the state changes, so the login screens do not come up over the
    // former player's state.
    ClearLoginState();
    EnterClientState(EClientState_Login);
    ShowPanelDirect(UI_LOGIN);
    HidePanelDirect(UI_NEWBIE);
    HidePanelDirect(UI_PLOT);
    ShowPanelDirect(UI_LOGIN_NOTICE);
    CPlatform::GetInstance()->OpenWeb("");
}

void CPlayer::RealEnterFuBen()
{
    // Clears every slot number from the first to the last constant, both included. The numbering
    // matters: a slot inserted between the two is zeroed at the start of each fight as well.
    for (int nSlot = CDynamicData::SLOT_RELIVE_COUNT; nSlot <= CDynamicData::SLOT_TOOL_RUNE; ++nSlot)
        m_DynamicData.SetSlot(nSlot, 0);
    // The loop below pushes one talent per fighter, so leftovers from the previous fight have to
    // go first.
    m_AnswerInfo.ClearCardTalent();

    m_BattleHelper.ResetHeroLiveParam();
    m_BattleHelper.SetAnswerCount(0);
    m_BattleHelper.SetTotalHurt(0);
    m_BattleHelper.SetRightAnswerCount(0);
    m_BattleHelper.ResetBattleParam();

    CGameLogicMgr* pLogic = Logic();
    CBattleMgr* pBattleMgr = pLogic != nullptr ? pLogic->GetBattleMgr() : nullptr;
    if (pBattleMgr != nullptr)
        pBattleMgr->ClearPlayerLiveState();
    if (pLogic != nullptr && pLogic->GetAnswerStatistical() != nullptr)
        pLogic->GetAnswerStatistical()->ResetParam();

    // The fight loads its own card objects from the fight cache; the owned cards stay as they are.
    for (int nPos = CBattleQueue::MIN_POS; nPos <= CBattleQueue::MAX_POS; ++nPos)
    {
        // Positions without a fighter give null and are skipped, so a line-up may have gaps.
        const MobParam* pFighter = m_ClientBattleCache.GetAttackParam(nPos);
        if (pFighter == nullptr)
            continue;
        // From here on the position stored in the fighter counts, not the loop index; the live
        // state and the scene pictures must use the same slot.
        const int nSlot = pFighter->m_nPos;
        // A fighter that is refused here gets no live state, no picture and no answer talent, so
        // the battle manager and the scene do not count it.
        if (!m_BattleHelper.SetConfigtBattle(nSlot, pFighter->m_nCardId, pFighter->m_eType,
                                             pFighter->m_nStars, pFighter->m_nLevel, pFighter->m_vEquip))
            continue;
        if (pBattleMgr != nullptr)
            pBattleMgr->AddPlayerLiveState(nSlot);
        if (CStandUI* pStand = CUIManager::FindScreen<CStandUI>(EUIType_StandUI))
        {
            pStand->SetCardPictureGray(nSlot, false);
            pStand->SetCardHead(nSlot);
            pStand->SetPlayerBloodBgPic(pFighter->m_nCardId, nSlot);
            pStand->SetCardStart(nSlot);
        }
        if (const CCardParam* pCard = FindRecord<CCardParam>(TABLE_CARD, pFighter->m_nCardId))
            m_AnswerInfo.PushCardTalent(pCard->GetAnswerTalent(), pFighter->m_nCardId);
    }

    if (CStandUI* pStand = CUIManager::FindScreen<CStandUI>(EUIType_StandUI))
    {
        pStand->RefreshHeroCardsBlood();
        const int nKind = m_DynamicData.GetSlot(CBattleMgr::FIGHT_KIND_SLOT);
        // PvP and crusade fights count no monster skill rounds.
        pStand->ShowOrHideSkillRound(nKind != 7 && nKind != 8);
    }

    // The enemies come in once the heroes are loaded and drawn. StartRound may return early, but
    // the steps below still run.
    StartRound(0);

    if (const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, m_DynamicData.GetCurFubenId()))
        m_AnswerInfo.SetCurScenReadDiff(pStage->GetDifficult());
    if (pLogic != nullptr && pLogic->GetBossAnswerTalentLogic() != nullptr)
        pLogic->GetBossAnswerTalentLogic()->Reset();
    // Entered last, when both sides, the stage difficulty and the boss talents have been set up.
    if (pBattleMgr != nullptr)
        pBattleMgr->EnterScene();
}

void CPlayer::StartRound(int nRound)
{
    // These clear what the previous round left about dead monsters and living enemies; the hero
    // side is not reset here, so it carries over from round to round.
    m_BattleHelper.ClearCurRoundMonsterDie();
    m_BattleHelper.ClearMonsterDiePos();
    m_BattleHelper.ResetAILiveParam();

    CGameLogicMgr* pLogic = Logic();
    CBattleMgr* pBattleMgr = pLogic != nullptr ? pLogic->GetBattleMgr() : nullptr;
    if (pBattleMgr != nullptr)
        pBattleMgr->ClearMobLiveState();

    if (CAnswerUI* pAnswer = CUIManager::FindScreen<CAnswerUI>(UI_ANSWER))
    {
        pAnswer->StartBattleRound();
        pAnswer->HideAllAnswerHero();
    }
    const int nKind = m_DynamicData.GetSlot(CBattleMgr::FIGHT_KIND_SLOT);
    const bool bPvp = nKind == 7 || nKind == 8;
    CStandUI* pStand = CUIManager::FindScreen<CStandUI>(EUIType_StandUI);
    if (pStand != nullptr)
    {
        // A stage without its stand record loads no enemy at all.
        const CSceneStandData* pStandRow =
            FindRecord<CSceneStandData>(TABLE_SCENE_STAND, m_DynamicData.GetCurFubenId());
        if (pStandRow == nullptr)
            return;
        if (bPvp)
        {
            std::vector<MobParam> vEnemies;
            // Only entries with a card count as enemies to place: with card numbers 101, 0 and 205
            // the scene is prepared for 2.
            if (m_ClientBattleCache.GetIndexParam(nRound, vEnemies) && !vEnemies.empty())
                pStand->LoadPvpMobStandPos(
                    static_cast<int>(std::count_if(vEnemies.begin(), vEnemies.end(),
                                                   [](const MobParam& mob) { return mob.m_nCardId > 0; })));
        }
        else
            pStand->LoadMobStandPos(pStandRow->GetStand(nRound));
        // Rounds count from 0 in the code and from 1 on the screen, so round 0 is shown as 1.
        pStand->SetActivityRound(nRound + 1);
    }

    m_BattleHelper.SetRoundIndex(nRound);
    if (pLogic != nullptr && pLogic->GetMobAtkReviseEffectMgr() != nullptr)
        pLogic->GetMobAtkReviseEffectMgr()->StopEffect();

    std::vector<MobParam> vMobs;
    if (m_ClientBattleCache.GetIndexParam(nRound, vMobs) && !vMobs.empty())
        LoadRoundEnemies(vMobs, pStand, pBattleMgr);
    // Placed after the loading because it shows values of the enemies just set; PvP and crusade
    // fights have no such display.
    if (!bPvp && pStand != nullptr)
        pStand->ShowMobActiveSkillRound();
    if (CDialogueUI* pOverlay = CUIManager::FindScreen<CDialogueUI>(EUIType_DialogueUI))
    {
        pOverlay->ShowRoundTip(CDialogueUI::ROUND_TIP_SAY, nRound);
        pOverlay->PlayBossAppearEffect();
    }
}

void CPlayer::LoadRoundEnemies(const std::vector<MobParam>& vMobs, CStandUI* pStand, CBattleMgr* pBattleMgr)
{
    const int nKind = m_DynamicData.GetSlot(CBattleMgr::FIGHT_KIND_SLOT);
    const bool bPvp = nKind == 7 || nKind == 8;
    m_BattleHelper.ResetAIBattleParam();
    for (const MobParam& mob : vMobs)
    {
        // The fight state takes the enemy's own position, without the offset. An enemy refused
        // here is left out of the battle manager and the scene too.
        if (!m_BattleHelper.SetAIConfigBattle(mob.m_nPos, mob.m_nCardId, mob.m_eType, mob.m_nStars,
                                              mob.m_nLevel, mob.m_vEquip))
            continue;
        // The battle manager and the scene number both sides in one range, so enemies are shifted
        // by the offset to keep them apart from the heroes.
        const int nSlot = mob.m_nPos + CBattleHelper::ENEMY_SLOT_OFFSET;
        if (pBattleMgr != nullptr)
            pBattleMgr->AddMobLiveState(nSlot);
        if (pStand == nullptr)
            continue;
        pStand->SetCardPictureByID(mob.m_nCardId, nSlot);
        pStand->SetMobBloodPic(mob.m_nCardId, nSlot);
        pStand->SetMobPropertyPic(mob.m_nCardId, nSlot);
        // Only PvP and crusade enemies bring their own star count; for the others -1 is passed in
        // its place.
        pStand->ShowMobStarLevel(mob.m_nCardId, nSlot, bPvp ? mob.m_nStars : -1);
        int nPercent = 100;
        // Only a crusade keeps enemy health between fights. An enemy without a saved entry starts
        // at 100 percent.
        const STrialCheckPointCardInfo* pSaved =
            nKind == 8 ? m_TrialCom.GetCheckPointCardInfoByCardItemId(mob.m_nCardId) : nullptr;
        // Saved health of 450 out of 1800 gives 25, and 1 out of 300 is cut down to 0. A maximum
        // below 1 gives 0 instead of a division by zero. The product is taken in 64 bits, because
        // 30000000 times 100 no longer fits in 32.
        if (pSaved != nullptr)
            nPercent = pSaved->nMaxHp < 1
                           ? 0
                           : static_cast<int>(static_cast<long long>(pSaved->nHp) * 100 / pSaved->nMaxHp);
        pStand->SetBlood(nPercent, nSlot, false);
    }
}

void CPlayer::FubenFailure()
{
    if (CFightOverUI* pOver = CreateFightOver())
        pOver->SetFightFailure();
    ShowPanelDirect(UI_MAIN_BARS);
    ShowPanelDirect(UI_FIGHT_OVER);
    HidePanelDirect(UI_ANSWER);
    CloseMsgBox();
}

CFightOverUI* CPlayer::CreateFightOver(const std::vector<int>& vCards, const std::vector<int>& vItems)
{
    CFightOverUI* pOver = CreateFightOver();
    if (pOver != nullptr)
    {
        // Both lists are handed over before the caller starts the screen's entry operation.
        pOver->SetCardExpList(vCards);
        pOver->SetExtraRewardList(vItems);
    }
    return pOver;
}

CFightOverUI* CPlayer::CreateFightOver()
{
    return CUIManager::m_pInstance != nullptr ? CUIManager::m_pInstance->CreateFightOverUI() : nullptr;
}

void CPlayer::CloseMsgBox()
{
    if (Logic() != nullptr && Logic()->GetMsgYesNoHelper() != nullptr)
        Logic()->GetMsgYesNoHelper()->CloseMsgYesNoUI();
}

// Shared by stage and arena wins, which differ only in pEntry, the member function called on the
// result screen.
void CPlayer::ShowVictory(int nPrevLevel, int nPrevThew, const std::vector<int>& vCards,
                          const std::vector<int>& vItems, void (CFightOverUI::*pEntry)())
{
    CFightOverUI* pOver = CreateFightOver(vCards, vItems);
    // Needs the reward already booked: with a previous level of 11 and a current one of 12 this is
    // true, with 12 and 12 it is false.
    const bool bLevelUp = nPrevLevel < m_DynamicData.GetCurLevel();
    if (pOver != nullptr)
    {
        // The old stamina and level are set before the entry operation, which then runs with them
        // in place.
        if (bLevelUp)
            pOver->SetLastParam(nPrevThew, nPrevLevel);
        (pOver->*pEntry)();
    }
    // Sent even when the result screen could not be created, so listeners do not miss the
    // level-up.
    if (bLevelUp && Logic() != nullptr && Logic()->GetMsgCenterMgr() != nullptr)
        Logic()->GetMsgCenterMgr()->DispatchMsg("Player_Levelup");
    ShowPanelDirect(UI_FIGHT_OVER);
    ShowPanelDirect(UI_MAIN_BARS);
    HidePanelDirect(UI_ANSWER);
    HidePanelDirect(UI_ARENA_ANSWERS);
    CloseMsgBox();
}

void CPlayer::FubenVictory(int nPrevLevel, int nPrevThew, const std::vector<int>& vCards,
                           const std::vector<int>& vItems)
{
    ShowVictory(nPrevLevel, nPrevThew, vCards, vItems, &CFightOverUI::SetFightVictory);
}

void CPlayer::FinishArena(int nPrevLevel, int nPrevThew, const std::vector<int>& vCards,
                          const std::vector<int>& vItems)
{
    ShowVictory(nPrevLevel, nPrevThew, vCards, vItems, &CFightOverUI::FinishArena);
}

void CPlayer::FinishActivity(int nPrevLevel, int nPrevThew, const std::vector<int>& vCards,
                             const std::vector<int>& vItems)
{
    CFightOverUI* pOver = CreateFightOver(vCards, vItems);
    if (pOver != nullptr)
        pOver->FinishActivity();
    // An activity shows the level-up popup itself instead of posting the level-up.
    if (nPrevLevel < m_DynamicData.GetCurLevel())
    {
        ShowPanelDirect(UI_LEVEL_UP);
        // Looked up after the show call; if the screen is missing or of another type the cast
        // gives null and the old values are not set.
        CMsgLevelUpUI* pPopup =
            CUIManager::m_pInstance != nullptr
                ? dynamic_cast<CMsgLevelUpUI*>(CUIManager::m_pInstance->GetUI(UI_LEVEL_UP))
                : nullptr;
        if (pPopup != nullptr)
            pPopup->SetMsgParam(nPrevThew, nPrevLevel);
    }
    ShowPanelDirect(UI_FIGHT_OVER);
    if (pOver != nullptr)
        pOver->ShowActivityUI(true);
    ShowPanelDirect(UI_MAIN_BARS);
    HidePanelDirect(UI_ANSWER);
    CloseMsgBox();
}

int CPlayer::GetCurFubenType() const
{
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, m_DynamicData.GetCurFubenId());
    return pStage != nullptr ? pStage->GetSceneType() : 0;
}

int CPlayer::GetCurFubenMaxBout() const
{
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, m_DynamicData.GetCurFubenId());
    return pStage != nullptr ? pStage->GetGradeMax() : 0;
}

bool CPlayer::IsRoundNumsMax()
{
    // A fight that is already decided is not reported as out of exchanges, so winning on the very
    // last exchange is still a win.
    if ((m_BattleHelper.IsLastRound() && m_BattleHelper.GetAILiveNum() == 0) ||
        m_BattleHelper.GetHeroLiveNum() == 0)
        return false;
    // With a limit of 20, 19 exchanges give false and 20 give true. Without a stage record the
    // limit is 0, which a count of 0 already reaches.
    return m_BattleHelper.GetExchangeCount() >= GetCurFubenMaxBout();
}

bool CPlayer::CurSceneCanRelive() const
{
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, m_DynamicData.GetCurFubenId());
    // With 2 revivals allowed, counts 0 and 1 pass and 2 does not; a stage that allows 0 never
    // passes.
    return pStage != nullptr && pStage->GetReviveNum() > 0 &&
           m_DynamicData.GetReliveCount() < pStage->GetReviveNum();
}

bool CPlayer::CurSceneReliveTimesOver() const
{
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, m_DynamicData.GetCurFubenId());
    // The counterpart of CurSceneCanRelive for counts from 0 up. A missing stage record means that
    // no relive is left.
    return pStage == nullptr || m_DynamicData.GetReliveCount() >= pStage->GetReviveNum();
}

bool CPlayer::CurRuneCanRelive() const
{
    // Prices are stored by relive number: after 0 relives row 1 is read, after 2 relives row 3.
    // Past the last row there is no price, and the answer is false.
    const CReliveGold* pPrice =
        FindRecord<CReliveGold>(TABLE_RELIVE_GOLD, m_DynamicData.GetReliveCount() + 1);
    return pPrice != nullptr && m_DynamicData.GetRune() >= pPrice->GetGold();
}

bool CPlayer::CheckLeaderShip()
{
    const int nSum = m_BattleQueue.GetQueueLeaderShip();
    const PlayerLevelParam* pLevel =
        FindRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, m_DynamicData.GetCurLevel());
    // Without a record for the level the check fails silently; the message below is for a real
    // shortage only.
    if (pLevel == nullptr)
        return false;
    // An exact match passes: a level leadership of 60 covers a line-up of 60, while 61 brings up
    // the message.
    if (pLevel->GetLeadership() >= nSum)
        return true;
    if (Logic() != nullptr && Logic()->GetMsgYesNoHelper() != nullptr)
        Logic()->GetMsgYesNoHelper()->PromptInfo(CConfirPrompt::Create("", TEXT_LEADERSHIP_SHORT));
    return false;
}

bool CPlayer::PlayOtherPlayerAnswerTalent() const
{
    return false;
}

bool CPlayer::PlayOtherPlayerChoseTalent()
{
    // The effect is created in arena stages only, and the result is false either way, so callers
    // cannot tell from it whether one was created.
    if (GetCurFubenType() == FUBEN_TYPE_ARENA)
        m_ArenaHelper.CreatePassEffect();
    return false;
}
