// (1) One frame of a running fight on the battle scene: six heroes and five monsters, each
// exchange staging every hero's attack and every monster's counter-attack (words, bar steps,
// waits), with the event, effect and screen managers ticking; in microseconds. (2) One
// exchange of the same fight stepped at 60 frames per second from StartBattle to its end, in
// milliseconds of CPU. (3) Round 0 of a scripted fight stepped at 60 frames per second: the
// fight entered from its fight cache and line-up, two answers resolved through the battle
// core, until the round's last enemy has died into the die-effect cache; in milliseconds of
// CPU.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include "Support/Log.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "battle/BattleCardMgr.h"
#include "battle/BattleData.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/CalculateHelper.h"
#include "battle/ClientBattleCache.h"
#include "battle/ConAnswerBuffMgr.h"
#include "battle/PerAnswerCardEffectMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/ETable.h"
#include "tables/FubenBase.h"
#include "tables/SkillEffect.h"
#include "tables/SkillParam.h"
#include "tables/TableDataMgr.h"

#include "support/TableRecords.h"
#include "support/TempDir.h"

namespace
{

using testsupport::AddTableRecord;

// Times the staging of a fight on a minimal battle screen by stepping the director with a fixed
// frame time. The roots object builds the singletons, a layout tree with one panel per position
// and a scheduled tick, so a director step drives the logic manager and then the UI manager.
// Exchanges come from two sources: StartExchange writes the battle data by hand, while ScriptFight
// and Answer let the battle core produce it; both end in StartBattle. A benchmark sees that an
// exchange is over when the finished-exchange count differs from the value it read before.
const int SKILL = 10;
// Skill 101 of the scripted fight has the same number, but the two are keys in different tables.
const int STAGE = 101;
const float FRAME = 1.0f / 60.0f;

class CStagingRoots
{
public:
    // Order matters here: the table manager exists before records are added, and the panel tree is
    // complete before the screen is initialised from it.
    CStagingRoots()
    {
        engine::FileUtils::getInstance()->setDataRoot(m_data.path());
        // Drops a director left by an earlier benchmark, so that the view, scene and scheduler
        // below belong to a new one.
        engine::Director::destroyInstance();
        engine::Director* pDirector = engine::Director::getInstance();
        pDirector->setOpenGLView(engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 960), 1.0f));
        engine::Scene* pScene = engine::Scene::create();
        pDirector->runWithScene(pScene);

        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CGameLogicMgr::m_pInstance->GetLog()->StopLog();
        CGameLogicMgr::m_pInstance->GetBattleCardMgr()->Init();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CPlayer::m_pInstance = new CPlayer();
        CUIManager::m_pInstance = new CUIManager();

        CSkillParam* pSkill = AddTableRecord<CSkillParam>(TABLE_SKILL, SKILL);
        pSkill->SetSkillEffectId(SKILL);
        pSkill->SetDoubleHitTime(0.2f);
        CSkillEffect* pStaging = AddTableRecord<CSkillEffect>(TABLE_SKILL_EFFECT, SKILL);
        // Function 0 has type 1, the type that StartExchange writes into sub-effect 0 and that
        // AddSkill gives its damage element.
        pStaging->SetFuncType(0, 1);
        pStaging->SetFuncActionTriggerTime(0, 0.3f);
        pStaging->SetHitSecNums(0, 2);
        pStaging->PushHitSecTime(0, 0.1f);
        pStaging->SetNextHitTrigger(0.2f);
        pStaging->SetBackActionHitTrigger1(0.8f);
        AddTableRecord<CConfigInfo>(TABLE_CONFIG, 139)->SetInfo("0.1");

        engine::Layout* pRoot = engine::Layout::create();
        for (int nTag :
             {CStandUI::TAG_SPECIAL_EFFECTS, CStandUI::TAG_HERO_CONTAINER, CStandUI::TAG_MONSTER_CONTAINER})
        {
            engine::Layout* pChild = engine::Layout::create();
            pChild->setTag(nTag);
            pRoot->addChild(pChild);
        }
        for (int nPos = 1; nPos <= 11; ++nPos)
        {
            engine::Layout* pPanel = engine::Layout::create();
            // Tags restart in the monster container: position 9 gets tag 3 there, while position 3
            // has tag 3 among the heroes.
            pPanel->setTag(nPos <= 6 ? nPos : nPos - 6);
            pPanel->setContentSize(engine::Size(100, 140));
            engine::LoadingBar* pBar = engine::LoadingBar::create();
            pBar->setTag(CStandUI::TAG_PANEL_BLOOD);
            pPanel->addChild(pBar);
            pRoot
                ->getWidgetChildByTag(nPos <= 6 ? CStandUI::TAG_HERO_CONTAINER
                                                : CStandUI::TAG_MONSTER_CONTAINER)
                ->addChild(pPanel);
        }
        pScene->addChild(pRoot);
        // The pointer is kept to reach the blood bars; this class registers the screen with the UI
        // manager and does not delete it itself.
        m_pStand = new CStandUI();
        m_pStand->InitUI(pRoot);
        CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, m_pStand);
        // The benchmarks do not tick the managers themselves; stepping the director does it
        // through this callback. The callback captures nothing, and "this" is only the key by
        // which the destructor unschedules it.
        pDirector->getScheduler()->scheduleUpdate(this, 0, false,
                                                  [](float dt)
                                                  {
                                                      CGameLogicMgr::m_pInstance->FrameOnMove(dt);
                                                      CUIManager::m_pInstance->FrameOnMove(dt);
                                                  });
    }

    ~CStagingRoots()
    {
        // Must come first, because the tick dereferences the logic and UI singletons that are
        // destroyed next.
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        CGameLogicMgr::DestroyInstance();
        CUIManager::DestroyInstance();
        CPlayer::DestroyInstance();
        CTableDataMgr::DestroyInstance();
        engine::Director::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    CBattleMgr& Flow() { return *CGameLogicMgr::m_pInstance->GetBattleMgr(); }
    CBattleHelper& Fight() { return *CPlayer::m_pInstance->GetBattleHelper(); }

    // A normal stage of one round: two heroes (slots 1 and 2) against two monsters (places 1
    // and 2), as a fight-start reply leaves the fight cache and the line-up. Damage is the
    // attacker's attack; the first answer kills one monster, the second the other.
    void ScriptFight()
    {
        // Type 1 is the function type AddSkill uses, so the damage of all three scripted skills
        // comes from AttackFormula.
        CGameLogicMgr::m_pInstance->GetCalculateHelper()->SetRegisterFormulas(1, &AttackFormula);
        AddSkill(101, 1);
        AddSkill(102, 2);
        AddSkill(201, 0);
        // Taking the attack as damage, hero 1 brings the monsters from 500 to 300 and from 250 to
        // 50, and hero 2's 300 then kills whichever one it hits. In the second answer a monster
        // left at 300 falls to 200 plus 300, and one left at 50 falls to hero 1 alone. With health
        // of 800 and 1,000 against attacks of 100 and 150, both heroes survive.
        AddCard(1, CCardParam::CARD_KIND_HERO, 800.0f, 200.0f, 3, 102);
        AddCard(2, CCardParam::CARD_KIND_HERO, 1000.0f, 300.0f, 1, 101);
        AddCard(900, CCardParam::CARD_KIND_MONSTER, 500.0f, 100.0f, 2, 201);
        AddCard(901, CCardParam::CARD_KIND_MONSTER, 250.0f, 150.0f, 1, 201);
        CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, STAGE);
        pStage->SetSceneType(1);
        pStage->SetGradeMax(10);
        CPlayer* pPlayer = CPlayer::m_pInstance;
        pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_CUR_FUBEN, STAGE);
        CClientBattleCache* pCache = pPlayer->GetClientBattleCache();
        for (int nId = 1; nId <= 2; ++nId)
        {
            // Each hero is entered three times under the same number: as an owned card, in the
            // battle queue and in the fight cache's line-up.
            CCardData* pOwned = pPlayer->GetCardContainer()->AddCard(nId, 1, 1, true, EAddCardSource_Default);
            pPlayer->GetBattleQueue()->SetBattleCardParam(nId, pOwned);
            MobParam hero;
            hero.m_nPos = nId;
            hero.m_nCardId = nId;
            hero.m_eType = MobParam::MOB_PLAYER;
            hero.m_nLevel = 1;
            pCache->AddAttackParam(hero);
        }
        pCache->AppendParam(0, 1, 900);
        pCache->AppendParam(0, 2, 901);
        Fight().SetRoundCount(1);
    }

    // The quiz's part of one right answer of both heroes, then the staging.
    void Answer()
    {
        CGameLogicMgr::m_pInstance->GetPerAnswerCardEffectMgr()->ClearDizzinessCard();
        // Raised before any skill is used, so the whole answer is resolved under the new exchange
        // number.
        Fight().SetExchangeCount(Fight().GetExchangeCount() + 1);
        const int nHits = CGameLogicMgr::m_pInstance->GetConAnswerBuffMgr()->GetDoubleHitNums(1);
        for (int nSlot : {1, 2})
        {
            const int nSkill = Fight().GetCardData(nSlot)->GetCommonSkillID();
            // In the second answer hero 1 may kill the last monster while hero 2 has still to act;
            // hero 2 then goes through UseLastSkill.
            if (Fight().GetAILiveNum() > 0)
                Fight().UseSkill(nSlot, nSkill, nHits);
            else
                Fight().UseLastSkill(nSlot, nSkill, nHits);
        }
        std::vector<int> vOrder;
        // Fetched after the heroes' hits, so the order is taken from the monsters' state at that
        // point.
        Fight().GetEnemyActionOrder(vOrder);
        for (int nPlace : vOrder)
            Fight().UseAISkill(nPlace);
        Fight().DoBufferRound(BattleParty_Player);
        Fight().DoBufferRound(BattleParty_Enemy);
        // Comes last: the calls above resolve the results, and the staging started here plays them
        // over the following director steps.
        Flow().StartBattle();
    }

    // Every hero hits two monsters twice, every monster hits two heroes; nobody dies.
    void StartExchange()
    {
        // Bars return to full and all eleven positions are marked alive on each call, so repeated
        // exchanges start from the same state. A position without a bar is passed over.
        for (int nPos = 1; nPos <= 11; ++nPos)
        {
            if (engine::LoadingBar* pBar = m_pStand->GetBloodLoading(nPos))
                pBar->setPercent(100.0f);
            if (nPos <= 6)
                Flow().AddPlayerLiveState(nPos);
            else
                Flow().AddMobLiveState(nPos);
        }
        for (int nCaster = 1; nCaster <= 11; ++nCaster)
        {
            CBattleData* pData = Flow().CreateBattleData(SKILL);
            pData->m_nCasterPos = nCaster;
            // Heroes hit twice and monsters once, so the two sides differ in the length of their
            // staging.
            pData->m_nHitNums = nCaster <= 6 ? 2 : 1;
            SAttackEffect* pEffect = pData->CreateSubEffect(0);
            pEffect->nType = 1;
            // The remainders keep targets on the other side and wrap round: hero 4 hits positions
            // 11 and 7, hero 5 hits 7 and 8, monster 7 hits 2 and 3, monster 11 hits 6 and 1.
            // Consecutive casters give consecutive remainders, so the two targets of one caster
            // always differ.
            const int nFirst = nCaster <= 6 ? 7 + nCaster % 5 : 1 + nCaster % 6;
            const int nSecond = nCaster <= 6 ? 7 + (nCaster + 1) % 5 : 1 + (nCaster + 1) % 6;
            // The four lists run in parallel, one entry per target, and must keep the same length.
            pEffect->vTargets = {nFirst, nSecond};
            pEffect->vValues = {40, 40};
            pEffect->vDied = {false, false};
            pEffect->vHpShares = {0.9f, 0.9f};
        }
        Flow().StartBattle();
    }

private:
    // Neither the target nor the skill's factor enters the result, which keeps the scripted fight
    // predictable. A null attacker gives 0.
    static SDamageResult AttackFormula(CCardData* pAttacker, CCardData*, float)
    {
        SDamageResult result;
        result.fValue = pAttacker != nullptr ? pAttacker->GetPropertyValue(CCardData::PROP_ATTACK) : 0.0f;
        return result;
    }

    // A one-element damage skill on nNum targets (0: all) of the other side, staged by SKILL.
    void AddSkill(int nId, int nNum)
    {
        CSkillParam* pSkill = AddTableRecord<CSkillParam>(TABLE_SKILL, nId);
        pSkill->SetSelectCamp(0, 1);
        pSkill->SetSelectNum(0, nNum);
        // A count of 0 goes with an empty range, as for the monsters' skill 201; a positive count
        // goes with the range 1, 2, 3.
        pSkill->SetSelectRange(0, nNum == 0 ? std::vector<int>() : std::vector<int>{1, 2, 3});
        pSkill->AddFuncProp(0, 1, {1, 1, 1});
        pSkill->SetSkillEffectId(SKILL);
    }

    void AddCard(int nId, int nKind, float fHp, float fAttack, int nElement, int nSkill)
    {
        CCardParam* pCard = AddTableRecord<CCardParam>(TABLE_CARD, nId);
        // A hero's type is its own card id, so the two heroes have different types; monsters get
        // 0.
        pCard->SetHeroType(nKind == CCardParam::CARD_KIND_HERO ? nId : 0);
        pCard->SetCardKind(nKind);
        pCard->SetCardPropValue(0, fHp);
        pCard->SetCardPropValue(1, fAttack);
        pCard->SetAttr(nElement);
        pCard->SetSkill1(nSkill);
    }

    testsupport::TempDir m_data;
    CStandUI* m_pStand = nullptr;
};

// An exchange spans many frames, so a new one is started as soon as the finished count moves. This
// keeps the measured frames busy, and the cost of starting an exchange is spread over them.
void BM_RunningFightFrame(benchmark::State& state)
{
    CStagingRoots roots;
    int nDone = roots.Flow().GetFinishedExchangeCount();
    roots.StartExchange();
    for (auto _ : state)
    {
        engine::Director::getInstance()->step(FRAME);
        if (roots.Flow().GetFinishedExchangeCount() != nDone)
        {
            nDone = roots.Flow().GetFinishedExchangeCount();
            roots.StartExchange();
        }
    }
}
BENCHMARK(BM_RunningFightFrame)->Unit(benchmark::kMicrosecond);

void BM_ExchangeAt60Fps(benchmark::State& state)
{
    CStagingRoots roots;
    int64_t nFrames = 0;
    for (auto _ : state)
    {
        // Read before the exchange starts, so even a finish in the first step shows as a change.
        const int nDone = roots.Flow().GetFinishedExchangeCount();
        roots.StartExchange();
        // Bounded: an exchange that never ended would otherwise hang the run.
        for (int i = 0; i < 60 * 60 && roots.Flow().GetFinishedExchangeCount() == nDone; ++i, ++nFrames)
            engine::Director::getInstance()->step(FRAME);
    }
    // Frames per exchange on average; divided by 60 this is the exchange's length in fight time,
    // so 180 frames would be three seconds to set against the CPU time.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(nFrames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ExchangeAt60Fps)->Unit(benchmark::kMillisecond);

// The roots and the scripted records are built once and reused. FightProcess starts the fight
// again in each iteration, so its cost is part of the measured time.
void BM_ScriptedRoundZeroAt60Fps(benchmark::State& state)
{
    CStagingRoots roots;
    roots.ScriptFight();
    int64_t nFrames = 0;
    for (auto _ : state)
    {
        // Entering the fight loads its own cards and round 0 anew.
        roots.Flow().FightProcess();
        for (int nAnswer = 1; nAnswer <= 2; ++nAnswer)
        {
            // Taken anew for each answer, because the count keeps growing across answers and
            // iterations.
            const int nDone = roots.Flow().GetFinishedExchangeCount();
            roots.Answer();
            for (int i = 0; i < 60 * 60 && roots.Flow().GetFinishedExchangeCount() == nDone; ++i, ++nFrames)
                engine::Director::getInstance()->step(FRAME);
        }
        // The stepping loop ends silently when it reaches its bound of 3,600 frames, a minute of
        // fight time, so this check is what catches an answer that never finished or a monster
        // left alive.
        if (!roots.Flow().HasDieEffectCache())
        {
            state.SkipWithError("round 0 did not end in the die-effect cache");
            // SkipWithError only marks the run as failed and does not leave the loop, so the break
            // is needed.
            break;
        }
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(nFrames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScriptedRoundZeroAt60Fps)->Unit(benchmark::kMillisecond);

} // namespace
