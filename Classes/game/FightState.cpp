/*
 * Sets up and tears down a fight in paired steps around the fight's screens. Enter loads the
 * answer effects, creates the screens, then sets the fight time scale and loads the fight's
 * resources; Leave stops the running effect, releases the screens, then restores the scale and
 * unloads. The begin and end steps are static and use no state object, so another fight state can
 * wrap its own screens with them.
 */
#include "game/FightState.h"

#include <string>

#include "engine/Director.h"
#include "engine/Scheduler.h"

#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/UIManager.h"
#include "battle/ConAnswerBuffMgr.h"
#include "battle/FightResPreLoad.h"
#include "battle/MobAtkReviseEffectMgr.h"
#include "battle/SceneMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "quiz/BossAnswerTalentLogic.h"

namespace
{
// The answer effects every fight shows.
const char* const RIGHT_ARMATURE = "Effect/wrong/right.ExportJson";
const char* const WRONG_ARMATURE = "Effect/wrong/wrong.ExportJson";

// Fight screens released when the fight is left.
const EUIType LEAVE_RELEASE[] = {EUIType_FightOverUI,
                                 EUIType_DialogueUI,
                                 EUIType_AnswerUI,
                                 EUIType_StandUI,
                                 EUIType_ArenaRoundRankUI,
                                 EUIType_FinalContinueUI,
                                 EUIType_ArenaParticipantAnswerUI,
                                 EUIType_CardShowUI,
                                 EUIType_PVPOverUI};

// Changes the scale of the director's shared scheduler, so it affects everything timed there and
// must be set back on leaving. Without the state manager the current scale stays.
void SetSchedulerTimeScale(bool bFight)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetClientStateMgr() == nullptr)
        return;
    float fScale = pLogic->GetClientStateMgr()->GetTimeScale(bFight);
    engine::Director::getInstance()->getScheduler()->setTimeScale(fScale);
}
} // namespace

void CFightState::Enter()
{
    BeginEnter();
    if (CUIManager* pUI = CUIManager::m_pInstance)
    {
        pUI->CreateAnswerUI();
        pUI->CreateStandUI();
        pUI->CreateArenaRoundRankUI();
        pUI->CreateFinalContinueUI();
        pUI->CreateArenaBattleCardUI();
    }
    EndEnter();
}

void CFightState::Leave()
{
    BeginLeave();
    if (CUIManager* pUI = CUIManager::m_pInstance)
    {
        // The list also names screens that Enter does not create itself, such as the fight-over
        // one, so a screen opened during the fight is released as well.
        for (EUIType eType : LEAVE_RELEASE)
            pUI->ReleaseUI(eType);
    }
    EndLeave();
}

void CFightState::BeginEnter()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetAniEffArmatureLoadMgr() == nullptr)
        return;
    std::string strRight = RIGHT_ARMATURE;
    std::string strWrong = WRONG_ARMATURE;
    // Each of these loads is matched by an UnLoad of the same path in EndLeave, so a path added
    // here needs its partner there.
    pLogic->GetAniEffArmatureLoadMgr()->Load(strRight);
    pLogic->GetAniEffArmatureLoadMgr()->Load(strWrong);
}

void CFightState::EndEnter()
{
    // The scale is set before the preloader is looked up, so it applies even when there is no
    // preloader.
    SetSchedulerTimeScale(true);
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetFightResPreLoad() != nullptr)
        pLogic->GetFightResPreLoad()->LoadRes();
}

// Runs before the screens are released, so the effect is stopped while they still exist.
void CFightState::BeginLeave()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetMobAtkReviseEffectMgr() != nullptr)
        pLogic->GetMobAtkReviseEffectMgr()->StopEffect();
}

void CFightState::EndLeave()
{
    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->ClearSprite();
    SetSchedulerTimeScale(false);
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->ClearCurUI();

    // Sprites and current screens belong to other singletons and are cleared above, so that part
    // happens even without the logic root.
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr)
        return;
    CAniEffArmatureLoadMgr* pArmatures = pLogic->GetAniEffArmatureLoadMgr();
    if (pArmatures != nullptr)
    {
        // Clean below drops them at once, so no delay is needed.
        std::string strRight = RIGHT_ARMATURE;
        std::string strWrong = WRONG_ARMATURE;
        pArmatures->UnLoad(strRight, 0.0f);
        pArmatures->UnLoad(strWrong, 0.0f);
    }
    if (pLogic->GetBossAnswerTalentLogic() != nullptr)
        pLogic->GetBossAnswerTalentLogic()->LeaveFight();
    if (pLogic->GetConAnswerBuffMgr() != nullptr)
        pLogic->GetConAnswerBuffMgr()->Reset();
    if (pLogic->GetFightResPreLoad() != nullptr)
        pLogic->GetFightResPreLoad()->UnloadRes();
    // Comes after both UnLoad calls because it is what carries out their removal at once; calling
    // it earlier would leave the two armatures to a later clean.
    if (pArmatures != nullptr)
        pArmatures->Clean();
}
