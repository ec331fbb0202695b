/*
 * Plays whole battle exchanges on a simulated clock and checks when hits land, how health bars
 * move, who counts as alive and which effects run. The first tests need no director; the others
 * use the FightTest fixture, which fills tables in memory, queues attacks with Use() and starts
 * them with StartBattle(). Time passes through Step() and RunFor(), and after a frame Step()
 * samples the bars of slots 1 to 11, so checks can compare recorded changes with m_fStart. Table
 * rows, live states and queued uses have to be in place before StartBattle().
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/BattleFixture.h"
#include "support/BattleSceneFixture.h"
#include "support/TempDir.h"

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/MessageBox.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/AttackEvent.h"
#include "battle/BattleCardMgr.h"
#include "battle/BoneAction.h"
#include "battle/BoneActionSimple.h"
#include "battle/CardActionMgr.h"
#include "battle/CardAngerEffMgr.h"
#include "battle/CardBufEff.h"
#include "battle/CardBufEffMgr.h"
#include "battle/CardInfo.h"
#include "battle/ClientBattleCache.h"
#include "battle/DropEffMgr.h"
#include "battle/EventGroup.h"
#include "battle/FightEventBase.h"
#include "battle/FlyWordEffect.h"
#include "battle/FlyWordEffectCombin.h"
#include "battle/LeisureActionMgr.h"
#include "battle/LeisureActionSimu.h"
#include "battle/PosMgr.h"
#include "battle/ScriptAction.h"
#include "cards/CardArmatureMgr.h"
#include "game/ClientStateMgr.h"
#include "player/BattleQueue.h"
#include "player/DynamicData.h"
#include "tables/ActionData.h"
#include "tables/BindPos.h"
#include "tables/CardStanInfoData.h"
#include "tables/ConfigInfo.h"
#include "tables/EffectCombin.h"
#include "tables/FubenBase.h"
#include "tables/ReliveGold.h"
#include "tables/ShakeData.h"
#include "tables/SkillEffect.h"
#include "tables/SoundParam.h"
#include "tables/TextConfig.h"
#include "tables/UIConfig.h"
#include "tutorial/NewbieData.h"

namespace
{

// Default id for both Staging() and Use(), so a test that names no skill gets a use whose staging
// record exists.
const int SKILL_ID = 501;
// Config row with the seconds a bar takes to ease to its new value. SetUp() makes it tiny so that
// bar changes can stand for hit times.
const int CONFIG_BLOOD_EASE = 139;
// Config row with the seconds between staggered hero attacks.
const int CONFIG_HERO_STAGGER = 53;

// Records the next-event calls it receives.
class CNextRecorder : public engine::Ref
{
public:
    // The journal is held by reference, so the vector has to outlive the recorder. Several
    // recorders can share one journal, which then shows the order across receivers.
    explicit CNextRecorder(std::vector<std::string>& vecJournal, std::string strName)
        : m_vecJournal(vecJournal)
        , m_strName(std::move(strName))
    {
    }
    // Writes the receiver and the event id in one entry, for example "a:7", so that a single
    // comparison checks both.
    void OnNext(int nId) { m_vecJournal.push_back(m_strName + ":" + std::to_string(nId)); }

    std::vector<std::string>& m_vecJournal;
    std::string m_strName;
};

} // namespace

// The event and group rules need no engine.
TEST(FightEventGroup, HoldsAtMostOneEventAndEndsWhenEmpty)
{
    // The events live on the stack and serve as identities only. Both are popped before the group
    // is released, so the group goes without holding a pointer to them.
    CFightEventBase first(EEventType_Fight, nullptr);
    CFightEventBase second(EEventType_Fight, nullptr);

    // A group built from null counts as finished from the start, and popping it yields null.
    CEventGroup* pEmpty = new CEventGroup(nullptr);
    EXPECT_TRUE(pEmpty->IsGroupEnd());
    EXPECT_EQ(nullptr, pEmpty->PopEvent());
    pEmpty->release();

    CEventGroup* pGroup = new CEventGroup(&first);
    EXPECT_EQ(1, pGroup->GetEventCount());
    // A push is refused while the place is taken: the count stays 1 and the next pop still gives
    // the first event.
    EXPECT_FALSE(pGroup->PushEvent(&second));
    EXPECT_EQ(1, pGroup->GetEventCount());
    EXPECT_EQ(&first, pGroup->PopEvent());
    EXPECT_TRUE(pGroup->IsGroupEnd());
    // The pop has freed the place, so the same event that was refused before is now accepted.
    EXPECT_TRUE(pGroup->PushEvent(&second));
    EXPECT_EQ(&second, pGroup->PopEvent());
    pGroup->release();
}

// Callbacks are grouped by receiver address and not by the order of registration. With b, a, b
// registered, the journal reads a, b, b when a has the lower address and b, b, a otherwise.
TEST(FightEventGroup, NextCallbacksRunByReceiverAndTwiceWhenRegisteredTwice)
{
    std::vector<std::string> vecJournal;
    CNextRecorder* pA = new CNextRecorder(vecJournal, "a");
    CNextRecorder* pB = new CNextRecorder(vecJournal, "b");
    CFightEventBase event(EEventType_Fight, nullptr);
    // The id set here is what OnCallNext() hands to the callbacks, hence the ":7" in the journal.
    event.SetEventID(7);
    event.RegisterNextEvent(pB, &CNextRecorder::OnNext);
    event.RegisterNextEvent(pA, &CNextRecorder::OnNext);
    event.RegisterNextEvent(pB, &CNextRecorder::OnNext);
    event.OnCallNext();
    ASSERT_EQ(3u, vecJournal.size());
    // The heap decides which recorder has the lower address, so the expected first entry is worked
    // out at run time.
    const std::string strLow = pA < pB ? "a:7" : "b:7";
    EXPECT_EQ(strLow, vecJournal[0]);
    EXPECT_EQ(2, std::count(vecJournal.begin(), vecJournal.end(), "b:7"));
    pA->release();
    pB->release();
}

TEST(FightTables, PropContainAndWordKinds)
{
    struct SCase
    {
        int nClass;
        int nElement;
        bool bContains;
    };
    // The pairs mix hits and misses within a class: 5 contains 3 but not 2, and 7 contains 3 but
    // not 0. Class 2 contains itself, while class 4 contains 2.
    const SCase cases[] = {{5, 2, false}, {5, 3, true}, {7, 0, false}, {8, 1, false},
                           {4, 2, true},  {2, 2, true}, {6, 1, false}, {7, 3, true}};
    for (const SCase& c : cases)
        EXPECT_EQ(c.bContains, CBattleMgr::PropContain(c.nClass, c.nElement))
            << c.nClass << "/" << c.nElement;

    // Without fight cards the damage kinds fall back to the plain hurt word.
    EXPECT_EQ(CFlyWord::FLY_WORD_CRITICAL, CAttackEvent::CalFlyWordTypeEx(3, true, 1, 7));
    // With the flag off, kinds 1 and 5 give the hurt word, and kinds 2 and 11 give the other word.
    // The check before this one shows that kind 3 with the flag on gives the critical word.
    EXPECT_EQ(CFlyWord::FLY_WORD_HURT, CAttackEvent::CalFlyWordTypeEx(5, false, 1, 7));
    EXPECT_EQ(CFlyWord::FLY_WORD_OTHER, CAttackEvent::CalFlyWordTypeEx(2, false, 1, 7));
    EXPECT_EQ(CFlyWord::FLY_WORD_OTHER, CAttackEvent::CalFlyWordTypeEx(11, false, 1, 7));
    EXPECT_EQ(CFlyWord::FLY_WORD_HURT, CAttackEvent::CalFlyWordTypeEx(1, false, 1, 7));

    CFlyWord fixed;
    fixed.SetText("MISS");
    // The word kind decides the sign of a plain number: plus for OTHER, minus for HURT and
    // CRITICAL, none for FIRE_WATER.
    EXPECT_EQ("+12", CFlyWordEffect::MakeText(nullptr, CFlyWord::FLY_WORD_OTHER, 12, ""));
    EXPECT_EQ("-12", CFlyWordEffect::MakeText(nullptr, CFlyWord::FLY_WORD_HURT, 12, ""));
    EXPECT_EQ("-12", CFlyWordEffect::MakeText(nullptr, CFlyWord::FLY_WORD_CRITICAL, 12, ""));
    EXPECT_EQ("12", CFlyWordEffect::MakeText(nullptr, CFlyWord::FLY_WORD_FIRE_WATER, 12, ""));
    // Text has an order of precedence. A row with its own text replaces the number, so 12 becomes
    // "MISS", and an explicit text passed as the last argument beats both, giving "x3".
    EXPECT_EQ("MISS", CFlyWordEffect::MakeText(&fixed, CFlyWord::FLY_WORD_HURT, 12, ""));
    EXPECT_EQ("x3", CFlyWordEffect::MakeText(&fixed, CFlyWord::FLY_WORD_HURT, 12, "x3"));
}

// Gaps lie between sections, so a list of n gaps allows at most n + 1 sections, and the count does
// not fall below 1.
TEST(FightTables, HitSectionsAreBoundedByTheGapList)
{
    SSkillElementEffect element;
    element.vHitSecTimes = {0.1f, 0.2f};
    struct SCase
    {
        int nSections;
        int nExpected;
    };
    // With two gaps, 0 and -4 are raised to 1, 1 and 3 pass unchanged, and 9 is cut to 3.
    for (const SCase& c : {SCase{0, 1}, SCase{-4, 1}, SCase{1, 1}, SCase{3, 3}, SCase{9, 3}})
    {
        element.nHitSecNums = c.nSections;
        EXPECT_EQ(c.nExpected, CAttackEvent::GetHitSecNums(&element)) << c.nSections;
    }
    // A missing element still counts as one section, so a caller can divide by the result.
    EXPECT_EQ(1, CAttackEvent::GetHitSecNums(nullptr));
    // Gaps are counted from 1: gap 2 is the second entry, 0.2. Index 3 lies past the list and
    // index 0 before it, and both give no wait.
    EXPECT_FLOAT_EQ(0.2f, CAttackEvent::GetHitSecGap(&element, 2));
    EXPECT_FLOAT_EQ(0.0f, CAttackEvent::GetHitSecGap(&element, 3));
    EXPECT_FLOAT_EQ(0.0f, CAttackEvent::GetHitSecGap(&element, 0));

    CBattleData data(1);
    // The hit count is clamped at both ends: a huge number falls to MAX_HIT_COUNT, and 0 becomes
    // one hit.
    data.m_nHitNums = 1000000;
    EXPECT_EQ(CAttackEvent::MAX_HIT_COUNT, CAttackEvent(&data).GetHitNums());
    data.m_nHitNums = 0;
    EXPECT_EQ(1, CAttackEvent(&data).GetHitNums());
}

namespace
{

// A running director, the player's fight over tables the test fills, and a battle scene
// with eleven card panels (each with its health bar) registered with the screen manager.
// The game's managers and the screens tick after the actions of each frame.
class FightTest : public testsupport::BattleTest
{
protected:
    // The order matters. The director supplies m_pScene, the base set-up runs before
    // CGameLogicMgr::m_pInstance is read, and the screen manager has to exist before
    // BuildStandUI() registers the scene with it.
    void SetUp() override
    {
        m_pScene = testsupport::StartDirector();
        BattleTest::SetUp();
        // 0.001 s is far shorter than a frame of 1/60 s, so an eased bar arrives within one step
        // and the recorded change marks the hit itself.
        SetConfigFloat(CONFIG_BLOOD_EASE, 0.001f);
        // Names such as "Effect/buff/buff.ExportJson" resolve below this folder. A test that
        // replaces the search paths has to list it again to keep these resources.
        engine::FileUtils::getInstance()->setSearchPaths({std::string(TEST_SOURCE_DIR) + "/res"});
        CGameLogicMgr::m_pInstance->GetBattleCardMgr()->Init();
        CUIManager::m_pInstance = new CUIManager();
        BuildStandUI();
        testsupport::TickManagersEachFrame(this);
    }

    // Takes things down from the users to what they use: ticking first, then the game managers,
    // the base fixture, the director and last the armature data.
    void TearDown() override
    {
        // The per-frame tick is registered with this fixture as its target. It has to stop before
        // the managers it drives are destroyed.
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        // The events go while the scene they play on still exists.
        CGameLogicMgr::DestroyInstance();
        BattleTest::TearDown();
        engine::Director::destroyInstance();
        engine::ArmatureDataManager::destroyInstance();
    }

    // Builds the panel tree, adds the round widgets, hangs the root in the running scene and then
    // lets CStandUI read it. The tree is complete before InitUI(), so it makes no difference
    // whether widgets are looked up then or later.
    void BuildStandUI()
    {
        engine::Layout* pRoot = testsupport::BuildBattleSceneRoot(100.0f, true);
        // Each monster panel also has its round text and round background.
        for (engine::Node* pPanel : pRoot->getChildByTag(CStandUI::TAG_MONSTER_CONTAINER)->getChildren())
        {
            // Tests find this text again by its tag, so the tag is the link between the panel and
            // the checks on the monsters' anger rounds.
            engine::Text* pRound = engine::Text::create();
            pRound->setTag(CStandUI::TAG_PANEL_ROUND_TEXT);
            pPanel->addChild(pRound);
            engine::ImageView* pRoundBg = engine::ImageView::create();
            pRoundBg->setTag(CStandUI::TAG_PANEL_ROUND_BG);
            pPanel->addChild(pRoundBg);
        }
        m_pScene->addChild(pRoot);
        m_pStand = new CStandUI();
        m_pStand->InitUI(pRoot);
        // Registration lets code that only knows the screen manager reach the scene; tests use
        // m_pStand directly.
        CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, m_pStand);
    }

    // A skill whose staging record the test shapes; element 0 has function type 1.
    CSkillEffect* Staging(int nSkillId = SKILL_ID, float fHitGap = 0.0f)
    {
        // Skill and staging row share one id and are tied by SetSkillEffectId(), so a single
        // number names both. The returned row can be shaped further until the exchange starts.
        CSkillParam* pSkill = AddRecord<CSkillParam>(TABLE_SKILL, nSkillId);
        pSkill->SetSkillEffectId(nSkillId);
        // Measures from the start of one hit to the start of the next. With 0.3 s and three
        // sections 0.1 s apart, hit one covers 0.0, 0.1 and 0.2 and hit two begins at 0.3.
        pSkill->SetDoubleHitTime(fHitGap);
        CSkillEffect* pStaging = AddRecord<CSkillEffect>(TABLE_SKILL_EFFECT, nSkillId);
        pStaging->SetFuncType(0, 1);
        return pStaging;
    }

    // A pending use of one element hitting the targets.
    CBattleData* Use(int nCaster, const std::vector<int>& vTargets, int nValue, float fShare,
                     const std::vector<bool>& vDied = {}, int nSkillId = SKILL_ID, int nType = 1)
    {
        // The flow keeps the data it creates: StartBattle() is given nothing and still plays it.
        // The returned pointer is for shaping the use before that.
        CBattleData* pData = Flow().CreateBattleData(nSkillId);
        pData->m_nCasterPos = nCaster;
        SAttackEffect* pEffect = pData->CreateSubEffect(0);
        pEffect->nType = nType;
        pEffect->vTargets = vTargets;
        // Values, shares and deaths run parallel to vTargets, one entry per target, and here each
        // target gets the same value and share.
        pEffect->vValues.assign(vTargets.size(), nValue);
        // The share is the health left after the use, not the loss. A share of 0.4 ends with the
        // bar at 40 percent, and nValue is only the number behind the words.
        pEffect->vHpShares.assign(vTargets.size(), fShare);
        // An empty list means that nobody dies. Otherwise it has to match vTargets index by index.
        pEffect->vDied = vDied.empty() ? std::vector<bool>(vTargets.size(), false) : vDied;
        return pData;
    }

    // Plays one frame and then compares the eleven bars with their last known values. A change is
    // stamped with the time at the end of the frame, so a recorded time can lie up to a frame
    // after the event.
    void Step(float dt = 1.0f / 60.0f)
    {
        m_fNow += dt;
        engine::Director::getInstance()->step(dt);
        for (int nPos = 1; nPos <= 11; ++nPos)
        {
            const int nPercent = m_pStand->GetBloodPercent(nPos);
            // A slot that is not in the map yet reads as 0, so an unseeded full bar would look
            // like a change. StartBattle() fills the map for that reason.
            if (m_mapLastBar[nPos] != nPercent)
                m_mapBarSteps[nPos].push_back({m_fNow, nPercent});
            m_mapLastBar[nPos] = nPercent;
        }
    }
    // Plays whole frames until the time is reached, so it can run over by up to one frame, about
    // 0.017 s. Checks around it leave at least that much room.
    void RunFor(float fSeconds)
    {
        const float fEnd = m_fNow + fSeconds;
        while (m_fNow < fEnd)
            Step();
    }
    // Seeds the last known bar values and notes the time before starting, since an exchange with
    // nothing to play ends inside Flow().StartBattle() itself.
    void StartBattle()
    {
        for (int nPos = 1; nPos <= 11; ++nPos)
            m_mapLastBar[nPos] = m_pStand->GetBloodPercent(nPos);
        m_fStart = m_fNow;
        Flow().StartBattle();
    }
    // When the slot's bar first left full health, from the start of the exchange.
    float FirstHitTime(int nPos)
    {
        // A bar that has not moved gives -1, which fails the comparison with an expected time. The
        // steps are kept across exchanges, so this suits the first exchange of a test and not a
        // later one.
        const auto& vSteps = m_mapBarSteps[nPos];
        return vSteps.empty() ? -1.0f : vSteps.front().first - m_fStart;
    }
    // Reads the flying words from the scene's effect layer in child order. Particles and plain
    // nodes share that layer, and the cast leaves them out.
    std::vector<std::string> WordTexts() const
    {
        std::vector<std::string> vTexts;
        for (engine::Node* pChild : m_pStand->GetSpecialEffects()->getChildren())
            if (auto* pLabel = dynamic_cast<engine::TextBMFont*>(pChild))
                vTexts.push_back(pLabel->getString());
        return vTexts;
    }

    engine::Scene* m_pScene = nullptr;
    CStandUI* m_pStand = nullptr;
    // Simulated seconds since the fixture was built. Step() alone advances it, so results do not
    // depend on how fast the machine runs.
    float m_fNow = 0.0f;
    // The value of m_fNow at the latest StartBattle(); expected times in the tests count from
    // here.
    float m_fStart = 0.0f;
    std::map<int, int> m_mapLastBar;
    // For each slot, the changes of its bar as pairs of time and new percent. The times are
    // absolute, so a reader has to subtract m_fStart.
    std::map<int, std::vector<std::pair<float, int>>> m_mapBarSteps;
};

// Three frames of 1/60 s. It covers events rounded up to a frame boundary, and short chains where
// one step starts the frame after another ends.
const float FRAME_SLACK = 0.05f;

} // namespace

// Two hits of three sections make six words, and both damage and bar are split evenly over them.
// The value 90 gives six words of 15, and the bar falls from 100 to 40 in six steps of 10.
TEST_F(FightTest, SectionedDoubleHitStepsTheBarOncePerWord)
{
    CSkillEffect* pStaging = Staging(SKILL_ID, 0.3f);
    pStaging->SetFuncActionTriggerTime(0, 0.4f);
    pStaging->SetHitSecNums(0, 3);
    pStaging->PushHitSecTime(0, 0.1f);
    pStaging->PushHitSecTime(0, 0.1f);
    Flow().AddMobLiveState(7);
    Use(1, {7}, 90, 0.4f)->m_nHitNums = 2;

    StartBattle();
    // The words are created when the attack begins, well before the first hit at 0.4 s, so two
    // frames are enough to see the full set.
    Step();
    Step();
    // Without fight cards the damage words are the plain hurt kind.
    EXPECT_EQ(std::vector<std::string>(6, "-15"), WordTexts());
    RunFor(1.5f);

    const auto& vSteps = m_mapBarSteps[7];
    const std::vector<int> vPercents = {90, 80, 70, 60, 50, 40};
    ASSERT_EQ(vPercents.size(), vSteps.size());
    for (std::size_t i = 0; i < vSteps.size(); ++i)
    {
        EXPECT_EQ(vPercents[i], vSteps[i].second) << i;
        // The sections of hit one fall at 0.4, 0.5 and 0.6. Hit two starts 0.3 s after hit one, at
        // 0.7, so the steps keep an even 0.1 s rhythm across both hits.
        EXPECT_NEAR(0.4f + 0.1f * static_cast<float>(i), vSteps[i].first - m_fStart, FRAME_SLACK) << i;
    }
    EXPECT_EQ(1, Flow().GetFinishedExchangeCount());
    // A finished exchange leaves neither events nor pending uses behind, so the next one starts
    // from empty lists.
    EXPECT_TRUE(Flow().GetAttackEvents().empty());
    EXPECT_TRUE(Flow().GetBattleDataList().empty());
}

TEST_F(FightTest, HeroesChainByNextHitAndEnemiesWaitForTheLastHero)
{
    CSkillEffect* pStaging = Staging();
    // The second hero starts 0.5 s after the first, and the back trigger set next makes an attack
    // last 1.0 s. Without a hit trigger, the damage lands at the start of an attack.
    pStaging->SetNextHitTrigger(0.5f);
    pStaging->SetBackActionHitTrigger1(1.0f);
    for (int nPos : {1, 2})
        Flow().AddPlayerLiveState(nPos);
    for (int nPos : {7, 8})
        Flow().AddMobLiveState(nPos);
    Use(1, {7}, 10, 0.9f);
    Use(2, {8}, 10, 0.9f);
    Use(7, {1}, 10, 0.9f);
    Use(8, {2}, 10, 0.9f);

    StartBattle();
    // The last enemy starts at 2.0 s and lasts 1.0 s, so 3.5 s takes in the whole exchange.
    RunFor(3.5f);

    EXPECT_NEAR(0.0f, FirstHitTime(7), FRAME_SLACK);
    EXPECT_NEAR(0.5f, FirstHitTime(8), FRAME_SLACK);
    // The second hero attack ends at 1.5 s; no hero had moved, so the enemies start then.
    EXPECT_NEAR(1.5f, FirstHitTime(1), FRAME_SLACK);
    // Enemies chain among themselves by the same next-hit time: 1.5 s plus 0.5 s.
    EXPECT_NEAR(2.0f, FirstHitTime(2), FRAME_SLACK);
    EXPECT_EQ(1, Flow().GetFinishedExchangeCount());
    EXPECT_EQ(0, Flow().GetGroupCount());
}

// Each hero waits one stagger for every hero behind it. With three heroes and 0.2 s the delays are
// 0.4, 0.2 and 0.0, and the enemy has none.
TEST_F(FightTest, MoreThanTwoHeroesAreStaggeredFirstLongest)
{
    Staging();
    SetConfigFloat(CONFIG_HERO_STAGGER, 0.2f);
    for (int nPos : {1, 2, 3})
        Use(nPos, {7}, 1, 0.9f);
    Use(7, {1}, 1, 0.9f);
    StartBattle();
    std::vector<float> vDelays;
    // The delays are fixed while the battle starts, so they can be read before the first frame.
    // The list holds the heroes in the order of their uses, then the enemy.
    for (CFightEventBase* pEvent : Flow().GetAttackEvents())
        vDelays.push_back(static_cast<CAttackEvent*>(pEvent)->GetAttackDelay());
    ASSERT_EQ(4u, vDelays.size());
    EXPECT_NEAR(0.4f, vDelays[0], 1e-5f);
    EXPECT_NEAR(0.2f, vDelays[1], 1e-5f);
    EXPECT_NEAR(0.0f, vDelays[2], 1e-5f);
    EXPECT_NEAR(0.0f, vDelays[3], 1e-5f);
    RunFor(0.5f);
}

// Same stagger setting as with three heroes, but two are too few for it: both delays stay 0.
TEST_F(FightTest, TwoHeroesAreNotStaggered)
{
    Staging();
    SetConfigFloat(CONFIG_HERO_STAGGER, 0.2f);
    Use(1, {7}, 1, 0.9f);
    Use(2, {7}, 1, 0.9f);
    StartBattle();
    for (CFightEventBase* pEvent : Flow().GetAttackEvents())
        EXPECT_FLOAT_EQ(0.0f, static_cast<CAttackEvent*>(pEvent)->GetAttackDelay());
    RunFor(0.2f);
}

TEST_F(FightTest, AnExchangeWithoutUsesEndsAtOnceAndShowsTheMonstersAngerRounds)
{
    AddRecord<CTextConfig>(TABLE_TEXT_CONFIG, CStandUI::TEXT_ACTIVE_SKILL_ROUND)->SetText("%d left");
    // The round text needs two sources: the remaining rounds in the fight card and an anger skill
    // in the card record, which the next statement adds. Monster position 2 is scene slot 8.
    PutMonster(2, 902, 100.0f, 10.0f, 1)->GetBattleParam().m_nActiveSkillRound = 3;
    CardRecord(902, 0, CCardParam::CARD_KIND_MONSTER, 100.0f, 10.0f, 1)->SetSkill2(60);
    PutMonster(3, 903, 100.0f, 10.0f, 1);
    const auto round = [&](int nPos)
    {
        return static_cast<engine::Text*>(
            m_pStand->GetCardPanel(nPos)->getWidgetChildByTag(CStandUI::TAG_PANEL_ROUND_TEXT));
    };
    struct SCase
    {
        int nKind;
        bool bShown;
    };
    // Fight kinds 7 and 8 suppress the round text, while kind 1 shows it.
    for (const SCase& c : {SCase{7, false}, SCase{8, false}, SCase{1, true}})
    {
        Numbers().SetSlot(CBattleMgr::FIGHT_KIND_SLOT, c.nKind);
        // Hidden again before each case, so that a visible text can only come from this case's
        // exchange.
        round(8)->setVisible(false);
        const int nDone = Flow().GetFinishedExchangeCount();
        StartBattle();
        // No frame is played in between: with no use queued, the exchange is over when
        // StartBattle() returns.
        EXPECT_EQ(nDone + 1, Flow().GetFinishedExchangeCount());
        EXPECT_EQ(c.bShown, round(8)->isVisible()) << c.nKind;
    }
    EXPECT_EQ("3 left", round(8)->getString());
    // A monster without an anger skill, and a slot without a card, show no count.
    EXPECT_FALSE(round(9)->isVisible());
    EXPECT_FALSE(round(7)->isVisible());
}

// Every step that cannot be staged still lets the fight go on and keeps its bookkeeping.
TEST_F(FightTest, UsesThatCannotBeStagedStillCountTheirDead)
{
    for (int nPos : {7, 8})
        Flow().AddMobLiveState(nPos);
    // No skill record at all: the first kill leaves another enemy, the second is the last.
    Use(1, {8}, 50, 0.0f, {true}, 999);
    // Slot 7 is the last enemy left when this use kills it, so its death goes into the die-effect
    // cache together with the skill id. The earlier kill of slot 8 does not.
    Use(2, {7}, 50, 0.0f, {true}, 999);
    StartBattle();
    RunFor(0.2f);
    EXPECT_FALSE(Flow().IsMobLive(8));
    EXPECT_FALSE(Flow().IsMobLive(7));
    EXPECT_EQ(7, Flow().GetDieEffectCachePos());
    EXPECT_EQ(999, Flow().GetDieEffectCacheSkill());
    EXPECT_EQ(1, Flow().GetFinishedExchangeCount());
}

TEST_F(FightTest, DeathsWithoutAnActionAreStillRecorded)
{
    // Type 2 is neither the script nor the bone type, so the row exists but no action can be made
    // from it.
    AddRecord<CActionData>(TABLE_ACTION, 33)->SetType(2);
    CSkillEffect* pStaging = Staging();
    struct SCase
    {
        const char* szWhat;
        int nDeathAction;
    };
    // Three ways in which no death action can play: none set, an id without a row, and a row of an
    // unusable type. The outcome has to be the same for each.
    const SCase cases[] = {{"no death action", 0}, {"no action row", 99}, {"an unknown action type", 33}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        pStaging->SetDeathAction(c.nDeathAction);
        // The cases share one fixture, so the previous death is undone first: recorded deaths,
        // bar, panel and live maps are separate stores and need separate resets.
        Fight().ClearMonsterDiePos();
        m_pStand->SetBlood(100, 8, false);
        m_pStand->ShowCard(8);
        for (int nPos : {7, 8})
            Flow().AddMobLiveState(nPos);
        Flow().AddPlayerLiveState(1);
        const int nDone = Flow().GetFinishedExchangeCount();
        Use(1, {8}, 50, 0.0f, {true});
        StartBattle();
        RunFor(1.5f);
        EXPECT_FALSE(Flow().IsMobLive(8));
        EXPECT_TRUE(Flow().IsMobLive(7));
        // Slot 7 is still alive, so this is not the last enemy and its death is recorded at once,
        // with nothing left in the cache.
        EXPECT_FALSE(Flow().HasDieEffectCache());
        EXPECT_EQ(1, Fight().GetMonsterDiePosSize());
        EXPECT_EQ(0, m_pStand->GetBloodPercent(8));
        EXPECT_FALSE(m_pStand->GetCardPanel(8)->isVisible());
        EXPECT_EQ(nDone + 1, Flow().GetFinishedExchangeCount());
    }
}

// An enemy that dies while others live drops its loot from the fight cache and its death is
// recorded.
TEST_F(FightTest, AnEnemysFirstDeathDropsItsLoot)
{
    Staging();
    MobParam mob;
    // Drops are stored by monster position and asked for by scene slot: position 2 becomes slot 8.
    mob.m_nPos = 2;
    mob.m_vDrop = {DropParam{DropParam::DROP_ITEM, 31}};
    // The drop is filed under the round being played, which is where the death looks for it.
    Player().GetClientBattleCache()->AddIndexParam(Fight().GetRoundIndex(), {mob});
    for (int nPos : {7, 8})
        Flow().AddMobLiveState(nPos);
    Flow().AddPlayerLiveState(1);
    Use(1, {8}, 50, 0.0f, {true});
    StartBattle();
    RunFor(1.5f);
    CDropEffMgr* pDrops = CGameLogicMgr::m_pInstance->GetDropEffMgr();
    ASSERT_NE(nullptr, pDrops->GetDropInfo(8));
    EXPECT_EQ(std::vector<int>{31}, pDrops->GetDropInfo(8)->vItemIds);
    EXPECT_TRUE(Fight().IsCurRoundMonsterDie(8));
    EXPECT_EQ(nullptr, pDrops->GetDropInfo(7));
}

TEST_F(FightTest, TheLastHerosDeathWithoutAnActionLosesTheFight)
{
    Staging();
    // No stage with revives is set up here, so the death of the only hero leads straight to
    // defeat.
    Flow().AddPlayerLiveState(1);
    Flow().AddMobLiveState(7);
    Use(7, {1}, 50, 0.0f, {true});
    StartBattle();
    RunFor(1.5f);
    EXPECT_FALSE(Flow().IsPlayerLive(1));
    EXPECT_TRUE(Flow().IsBattleFailed());
    EXPECT_EQ(1, Flow().GetFinishedExchangeCount());
}

TEST_F(FightTest, TheLastHerosDeathOffersTheReviveWhenTheStageAllowsOne)
{
    // The message box is built on the main layer, so the layer and the UI row have to exist before
    // CreateYesNoMsgBox().
    engine::Layout* pMain = engine::Layout::create();
    pMain->setContentSize(engine::Size(640, 960));
    m_pScene->addChild(pMain);
    CUIManager::m_pInstance->SetMainLayer(pMain);
    CUIConfig* pBox = AddRecord<CUIConfig>(TABLE_UI_CONFIG, EUIType_MsgBoxYesNo);
    pBox->SetName("MsgBoxYesNo");
    pBox->SetOrder(9);
    ASSERT_NE(nullptr, CUIManager::m_pInstance->CreateYesNoMsgBox());
    CFubenBase* pStage = AddStage(1001);
    // The stage allows two revives and one is used, so one is left. The price row is found by the
    // number of the coming revive, 1 + 1 = 2.
    pStage->SetReviveNum(2);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 1001);
    Numbers().SetSlot(CDynamicData::SLOT_RELIVE_COUNT, 1);
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 50);
    AddRecord<CReliveGold>(TABLE_RELIVE_GOLD, 2)->SetGold(20); // the second revive
    CCardData* pHero = PutHero(1, 101, 100.0f, 10.0f, 1);
    // Starts above zero, so that the zero checked at the end proves the anger was cleared.
    pHero->SetCurAngerNums(3);
    Staging();
    Flow().AddPlayerLiveState(1);
    Flow().AddMobLiveState(7);
    // Made visible first, so that finding it hidden later shows the scene was closed by the offer.
    m_pStand->GetRootWidget()->getWidgetChildByTag(CStandUI::TAG_HERO_CONTAINER)->setVisible(true);
    Use(7, {1}, 50, 0.0f, {true});
    StartBattle();
    RunFor(1.5f);

    EXPECT_FALSE(Flow().IsPlayerLive(1));
    EXPECT_FALSE(Flow().IsBattleFailed());
    EXPECT_TRUE(CUIManager::m_pInstance->IsVisible(EUIType_MsgBoxYesNo));
    // The offer waits over a closed scene, the heroes without anger.
    EXPECT_FALSE(m_pStand->GetRootWidget()->getWidgetChildByTag(CStandUI::TAG_HERO_CONTAINER)->isVisible());
    EXPECT_EQ(0, Fight().GetHeroCardAngerNums(1));
    EXPECT_TRUE(m_pStand->IsCardPictureGray(1));

    // With every revive of the stage used, the fight is lost.
    Numbers().SetSlot(CDynamicData::SLOT_RELIVE_COUNT, 2);
    CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->CloseMsgYesNoUI();
    // Health in the fight card and the place in the live map are kept apart, so the hero needs
    // both back before it can die a second time.
    pHero->GetBattleParam().m_nHp = 100;
    Flow().AddPlayerLiveState(1);
    Use(7, {1}, 50, 0.0f, {true});
    StartBattle();
    RunFor(1.5f);
    EXPECT_TRUE(Flow().IsBattleFailed());
}

TEST_F(FightTest, RevivalsAlwaysReenterTheLiveMaps)
{
    Staging();
    // Function type 4 revives its target. Neither target is in a live map beforehand, so each
    // check can only pass if the revival put slot 8 among the monsters and slot 2 among the
    // heroes.
    Use(7, {8}, 30, 0.3f, {false}, SKILL_ID, 4);
    Use(1, {2}, 30, 0.3f, {false}, SKILL_ID, 4);
    StartBattle();
    RunFor(0.3f);
    EXPECT_TRUE(Flow().IsMobLive(8));
    EXPECT_TRUE(Flow().IsPlayerLive(2));
}

TEST_F(FightTest, ARevivedEnemyBobsAgain)
{
    Staging();
    Use(7, {8}, 30, 0.3f, {false}, SKILL_ID, 4);
    CLeisureActionMgr* pLeisure = CGameLogicMgr::m_pInstance->GetLeisureActionMgr();
    StartBattle();
    RunFor(0.3f);
    EXPECT_EQ(m_pStand->GetCardPanel(8), pLeisure->FindSimu(8)->GetNode());
    // Slot 9 was not revived: its idle motion object exists but has no panel attached.
    EXPECT_EQ(nullptr, pLeisure->FindSimu(9)->GetNode());
}

// Separates two kinds of failure. A row or slot that cannot give an action is refused with null,
// while an action whose resources fail to load is accepted and ends by itself after its delay.
TEST_F(FightTest, ActionsThatCannotPlayEndAfterTheirStartDelay)
{
    CActionData* pScript = AddRecord<CActionData>(TABLE_ACTION, 31);
    pScript->SetType(CActionData::ACTION_TYPE_SCRIPT);
    CActionData* pBone = AddRecord<CActionData>(TABLE_ACTION, 32);
    pBone->SetType(CActionData::ACTION_TYPE_BONE);
    pBone->SetBoneFile("Effect/none/none.ExportJson");
    AddRecord<CActionData>(TABLE_ACTION, 33)->SetType(2);
    // Slot 8 is an enemy and plays the defense movement, so that is the name made wrong here. The
    // row after it has a good movement but a bone that is not in the file.
    CActionData* pNoMovement = AddRecord<CActionData>(TABLE_ACTION, 34);
    pNoMovement->SetBoneFile("Effect/buff/buff.ExportJson");
    pNoMovement->SetBoneName("glow");
    pNoMovement->SetDefense("none");
    CActionData* pNoBone = AddRecord<CActionData>(TABLE_ACTION, 35);
    pNoBone->SetBoneFile("Effect/buff/buff.ExportJson");
    pNoBone->SetBoneName("none");
    pNoBone->SetDefense("play");
    CCardActionMgr* pActions = CGameLogicMgr::m_pInstance->GetCardActionMgr();

    // Refused for three reasons: an unusable type, an id without a row, and a slot beyond the last
    // one, 11.
    EXPECT_EQ(nullptr, pActions->AddAction(8, 33, 0.0f, true));
    EXPECT_EQ(nullptr, pActions->AddAction(8, 77, 0.0f, true));
    EXPECT_EQ(nullptr, pActions->AddAction(12, 31, 0.0f, true));

    for (int nAction : {31, 32, 34, 35})
    {
        CBaseAction* pAction = pActions->AddAction(8, nAction, 0.3f, true);
        ASSERT_NE(nullptr, pAction) << nAction;
        // The id is kept and not the pointer, because the action may be gone once its event has
        // ended.
        const int nId = pAction->GetEventID();
        CEventMgr* pEvents = CGameLogicMgr::m_pInstance->GetEventMgr();
        // The delay is 0.3 s: at 0.25 s the event still waits, and 0.15 s later it has ended.
        RunFor(0.25f);
        EXPECT_NE(nullptr, pEvents->FindEvent(nId)) << nAction;
        RunFor(0.15f);
        EXPECT_EQ(nullptr, pEvents->FindEvent(nId)) << nAction;
        // An action that could not play must not leave the panel hidden.
        EXPECT_TRUE(m_pStand->GetCardPanel(8)->isVisible()) << nAction;
    }
}

// A hero's own death does not count as a teammate's: with hero 2 down, hero 1 has a dead teammate
// and hero 2 has none. No live states are set here, so the answer comes from the health in the
// cards.
TEST_F(FightTest, TeammateDeathIsReadFromTheFightCards)
{
    CCardData* pFirst = PutHero(1, 101, 100.0f, 10.0f, 1);
    CCardData* pSecond = PutHero(2, 102, 100.0f, 10.0f, 2);
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_FALSE(Flow().IsTeammateDie(1));
    pSecond->GetBattleParam().m_nHp = 0;
    EXPECT_TRUE(Flow().IsTeammateDie(1));
    EXPECT_FALSE(Flow().IsTeammateDie(2));
}

TEST_F(FightTest, BindPositionsOnCardsAndScreen)
{
    CBindPos* pCard = AddRecord<CBindPos>(TABLE_BIND_POS, 2);
    pCard->SetType(CBindPos::BIND_TYPE_CARD);
    // The point is the card position plus the size times this fraction. For a hero that is 100 +
    // 120 * 0.5 = 160 and 200 + 160 * 1.0 = 360. Enemies use the other fraction, which gives (160,
    // 200).
    pCard->SetUpToDown(engine::Vec2(0.5f, 1.0f));
    pCard->SetDownToUp(engine::Vec2(0.5f, 0.0f));
    CBindPos* pScreen = AddRecord<CBindPos>(TABLE_BIND_POS, 3);
    pScreen->SetType(CBindPos::BIND_TYPE_SCREEN);
    pScreen->SetUpToDown(engine::Vec2(0.5f, 0.5f));
    AddRecord<CBindPos>(TABLE_BIND_POS, 4)->SetType(2);
    // Rows 83 and 84 hold the screen's width and height as text. Half of each gives the expected
    // (320, 480), and the card's position plays no part.
    AddRecord<CConfigInfo>(TABLE_CONFIG, 83)->SetInfo("640");
    AddRecord<CConfigInfo>(TABLE_CONFIG, 84)->SetInfo("960");
    CPosMgr* pPos = CGameLogicMgr::m_pInstance->GetPosMgr();
    const engine::Vec2 ptCard(100, 200);
    const engine::Size size(120, 160);

    struct SCase
    {
        int nId;
        bool bHero;
        engine::Vec2 ptExpected;
    };
    // A row with an unknown type (4) and an id without a row (9) both fall back to the origin.
    for (const SCase& c : {SCase{2, true, {160, 360}}, SCase{2, false, {160, 200}},
                           SCase{3, true, {320, 480}}, SCase{4, true, {0, 0}}, SCase{9, true, {0, 0}}})
    {
        const engine::Vec2 pt = pPos->FindEffectPos(c.nId, ptCard, size, c.bHero, 1.0f);
        EXPECT_FLOAT_EQ(c.ptExpected.x, pt.x) << c.nId;
        EXPECT_FLOAT_EQ(c.ptExpected.y, pt.y) << c.nId;
    }
    EXPECT_EQ(CPosMgr::UNKNOWN_BIND_TYPE, pPos->GetPosBindType(9));
    EXPECT_EQ(1, pPos->GetPosBindType(2));
    // The scene reads the panel: slot 3 stands at (200, 100) with 100 x 140.
    const engine::Vec2 ptPanel = m_pStand->GetCardBindPos(3, 2);
    EXPECT_FLOAT_EQ(250.0f, ptPanel.x);
    EXPECT_FLOAT_EQ(240.0f, ptPanel.y);
    // Slots run from 1 to 11, so 12 has no panel and 0 reads as an empty bar.
    EXPECT_EQ(nullptr, m_pStand->GetCardPanel(12));
    EXPECT_EQ(0, m_pStand->GetBloodPercent(0));
}

TEST_F(FightTest, ANewRunOfAnActionStopsTheOlderRunOnly)
{
    // Two rows that differ only in their id, so whatever separates the runs below has to be the
    // action id.
    for (int nId : {7, 9})
    {
        CActionData* pRow = AddRecord<CActionData>(TABLE_ACTION, nId);
        pRow->SetBoneFile("Effect/buff/buff.ExportJson");
        pRow->SetBoneName("glow");
        pRow->SetAttack("play");
        pRow->SetDefense("play");
    }
    CCardActionMgr* pActions = CGameLogicMgr::m_pInstance->GetCardActionMgr();
    CEventMgr* pEvents = CGameLogicMgr::m_pInstance->GetEventMgr();
    const int nFirst = pActions->AddAction(8, 7, 0.0f, true)->GetEventID();
    const int nOther = pActions->AddAction(8, 9, 0.0f, true)->GetEventID();
    RunFor(0.2f);
    // Same action on the same card while the first run is still playing; this replaces the first
    // run and leaves action 9 alone.
    const int nSecond = pActions->AddAction(8, 7, 0.0f, true)->GetEventID();
    RunFor(0.1f);
    EXPECT_EQ(nullptr, pEvents->FindEvent(nFirst));
    EXPECT_NE(nullptr, pEvents->FindEvent(nOther));
    EXPECT_NE(nullptr, pEvents->FindEvent(nSecond));
    const CCardInfo* pInfo = CGameLogicMgr::m_pInstance->GetBattleCardMgr()->FindCardInfo(8);
    // The card lists its running actions from oldest to newest. The replaced run has left the
    // list.
    EXPECT_EQ((std::vector<int>{nOther, nSecond}), pInfo->GetActions());
    // The movement lasts 40 frames at 60 a second; each run ends when it has played once.
    RunFor(0.7f);
    // Forty frames are 0.67 s. Action 9 began at 0 s and the second run of action 7 at 0.2 s, so
    // both are over by 1.0 s.
    EXPECT_EQ(nullptr, pEvents->FindEvent(nOther));
    EXPECT_EQ(nullptr, pEvents->FindEvent(nSecond));
    EXPECT_TRUE(pInfo->GetActions().empty());
    EXPECT_TRUE(m_pStand->GetCardPanel(8)->isVisible());
}

TEST_F(FightTest, TheCopyOfAnEnemyPanelCarriesItsCardsArmature)
{
    const char* const ARMATURE = "Armature/hero_1002.ExportJson";
    CActionData* pRow = AddRecord<CActionData>(TABLE_ACTION, 7);
    pRow->SetBoneFile("Effect/buff/buff.ExportJson");
    pRow->SetBoneName("glow");
    pRow->SetDefense("play");
    PutMonster(2, 2001, 100.0f, 10.0f, 1);
    // PutMonster() creates the card record, so it has to come first. The armature file belongs to
    // this record and not to the fight card.
    CCardParam* pRecord = CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, 2001);
    pRecord->SetArmatureFile(ARMATURE);
    pRecord->SetArmatureAction("stand");
    // The panel's card picture, where the fight scene's layout puts it.
    engine::Layout* pHolder = engine::Layout::create();
    // The panel and picture names are what the card picture is found by, both in the real panel
    // and in the copy made for the action.
    pHolder->setName("Panel_160");
    engine::ImageView* pPicture = engine::ImageView::create();
    pPicture->setName("juese1_0");
    pHolder->addChild(pPicture);
    m_pStand->GetCardPanel(8)->addChild(pHolder);
    CAniEffArmatureLoadMgr* pLoads = CGameLogicMgr::m_pInstance->GetAniEffArmatureLoadMgr();

    auto* pAction = dynamic_cast<CBoneAction*>(
        CGameLogicMgr::m_pInstance->GetCardActionMgr()->AddAction(8, 7, 0.0f, true));
    ASSERT_NE(nullptr, pAction);
    RunFor(0.05f);
    ASSERT_NE(nullptr, pAction->GetCopy());
    engine::ImageView* pCopyPicture = CCardArmatureMgr::GetImageView(8, pAction->GetCopy());
    ASSERT_NE(nullptr, pCopyPicture);
    EXPECT_NE(nullptr, CGameLogicMgr::m_pInstance->GetCardArmatureMgr()->GetArmature(pCopyPicture));
    // The copy holds one use of the armature file. When the copy goes, that use has to be given
    // back, as the count of 0 at the end shows.
    EXPECT_EQ(1, pLoads->GetUseCount(ARMATURE));
    // The copy goes when the movement has played, and its armature with it.
    RunFor(0.8f);
    EXPECT_EQ(0, pLoads->GetUseCount(ARMATURE));
}

TEST_F(FightTest, AFourthWordStopsTheOldestAndTheRestStandOneStepApart)
{
    // Row 1 limits how many words a card keeps at once, and row 93 sets the vertical step between
    // them.
    AddRecord<CConfigInfo>(TABLE_CONFIG, 1)->SetInfo("3");
    SetConfigFloat(93, 20.0f);
    CCardInfo* pInfo = CGameLogicMgr::m_pInstance->GetBattleCardMgr()->FindCardInfo(7);
    CEffectMgr* pEffects = CGameLogicMgr::m_pInstance->GetEffectMgr();
    std::vector<CFlyWordEffect*> vWords;
    std::vector<int> vIds;
    for (int i = 0; i < 4; ++i)
    {
        // Long waits keep the words alive while the card stacks them.
        CFlyWordEffect* pWord = new CFlyWordEffect(m_pStand->GetSpecialEffects(), engine::Vec2(0, 100), i,
                                                   CFlyWord::FLY_WORD_HURT, 10.0f, false);
        vIds.push_back(pEffects->PlayEffect(pWord));
        vWords.push_back(pWord);
    }
    // One frame lets the events start before the card begins to stack them.
    Step();
    for (CFlyWordEffect* pWord : vWords)
        pInfo->AddFlyWord(pWord);
    EXPECT_EQ((std::vector<int>{vIds[1], vIds[2], vIds[3]}), pInfo->GetWords());
    // The newest word keeps its own height and the older ones are lifted a step for each word
    // after them: 100, 120 and 140 for a step of 20.
    EXPECT_FLOAT_EQ(140.0f, vWords[1]->GetPos().y);
    EXPECT_FLOAT_EQ(120.0f, vWords[2]->GetPos().y);
    EXPECT_FLOAT_EQ(100.0f, vWords[3]->GetPos().y);
    // The dropped word is stopped at once but leaves on the next tick. It is looked up by id
    // because its pointer may no longer be valid.
    Step();
    EXPECT_EQ(nullptr, CGameLogicMgr::m_pInstance->GetEventMgr()->FindEvent(vIds[0]));
    // Only the leading sign is compared, since the three remaining words carry different numbers.
    EXPECT_EQ(std::vector<std::string>(3, "-"),
              [&]
              {
                  std::vector<std::string> v;
                  for (const std::string& str : WordTexts())
                      v.push_back(str.substr(0, 1));
                  return v;
              }());
}

TEST_F(FightTest, AngerMarksFollowTheNeedTheStageAndTheReviveRule)
{
    CUIManager::m_pInstance->_RegistUI(EUIType_AnswerUI, new CAnswerUI());
    AddSkill(60, {{1, 1, {1}, 1, {1, 1, 1}}}, 1, 5);
    // Effect type 4 is the revive, and the skill needs no anger. Its mark therefore depends on
    // whether a teammate is dead.
    AddSkill(61, {{2, 1, {1, 2, 3}, 4, {0.5f}}}, 1, 0);
    CCardAngerEffMgr* pAnger = CGameLogicMgr::m_pInstance->GetCardAngerEffMgr();
    // A hero has to be known in four places: the fight card, the card record with its anger skill,
    // the battle queue and the live map.
    const auto put = [&](int nPos, int nCardId, int nSkill2, int nElement)
    {
        CCardData* pCard = PutHero(nPos, nCardId, 100.0f, 10.0f, nElement);
        CardRecord(nCardId, nCardId, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f, nElement)->SetSkill2(nSkill2);
        Player().GetBattleQueue()->SetBattleCardParam(nPos, pCard);
        Flow().AddPlayerLiveState(nPos);
        return pCard;
    };
    CCardData* pAngry = put(1, 101, 60, 2);
    CCardData* pHealer = put(2, 102, 61, 3);
    CCardData* pMate = put(3, 103, 0, 1);
    pAngry->SetCurAngerNums(4);
    pHealer->SetCurAngerNums(5);

    pAnger->ShowCardAngerEffect();
    EXPECT_FALSE(pAnger->FindPos(1)); // 4 of 5
    EXPECT_FALSE(pAnger->FindPos(2)); // revives, and nobody is dead
    EXPECT_FALSE(pAnger->FindPos(3)); // no anger skill at all

    // The death is entered in both the fight card and the live map, so the two sources agree
    // before the marks are drawn again.
    pMate->GetBattleParam().m_nHp = 0;
    Flow().DeletePlayerLiveState(3);
    // In stage 4002 hero 1 gets its mark with 4 of 5 anger. Back in stage 1001 the need counts
    // again and the mark goes, while the reviver keeps its mark because the teammate is still
    // dead.
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 4002);
    pAnger->ShowCardAngerEffect();
    EXPECT_TRUE(pAnger->FindPos(1));
    EXPECT_TRUE(pAnger->FindPos(2));

    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 1001);
    pAnger->ShowCardAngerEffect();
    EXPECT_FALSE(pAnger->FindPos(1));
    EXPECT_TRUE(pAnger->FindPos(2));
    pAnger->ClearAngerEffect();
    EXPECT_FALSE(pAnger->FindPos(2));

    // The mark's effect follows the element: 1, 2 and 3 give 50, 51 and 52, and an unknown element
    // falls back to 50.
    EXPECT_EQ(50, CCardAngerEffMgr::GetEffectID(1));
    EXPECT_EQ(51, CCardAngerEffMgr::GetEffectID(2));
    EXPECT_EQ(52, CCardAngerEffMgr::GetEffectID(3));
    EXPECT_EQ(50, CCardAngerEffMgr::GetEffectID(9));
}

TEST_F(FightTest, CastingHeroesMoveBackBeforeTheEnemiesStart)
{
    CUIManager::m_pInstance->_RegistUI(EUIType_AnswerUI, new CAnswerUI());
    // Row 23 sets how long a hero takes to move back to its place.
    SetConfigFloat(23, 0.4f);
    CSkillEffect* pStaging = Staging();
    pStaging->SetBackActionHitTrigger1(1.0f);
    pStaging->SetCardMoveTime(0.2f);
    CAnswerUI* pAnswer = CUIManager::m_pInstance->FindUI<CAnswerUI>(EUIType_AnswerUI);
    // The hero casts for the chosen bead from a row the monsters' layout gives it a place in.
    PutHero(1, 1, 1000, 10, 1);
    MobParam hero;
    hero.m_nPos = 1;
    hero.m_nCardId = 1;
    Player().GetClientBattleCache()->AddAttackParam(hero);
    CCardStanInfoData* pLayout = AddRecord<CCardStanInfoData>(TABLE_CARD_STAND_INFO, 2001);
    CStandCard place;
    place.m_nPos = 1;
    pLayout->SetHeroStandCard(place);
    m_pStand->LoadMobStandPos(2001);
    m_pStand->SetHeroRowBox(20, 620, 100, 140, 100);
    // Bead 1 matches the hero's element, the last argument of PutHero(), which makes this hero one
    // that casts.
    pAnswer->SetChosenProp(1);
    Flow().AddPlayerLiveState(1);
    Flow().AddMobLiveState(7);
    Use(1, {7}, 10, 0.9f);
    Use(7, {1}, 10, 0.9f);
    // Read before the start, while the hero is still in its row, and compared with the position
    // after the way back.
    const engine::Vec2 ptHome = m_pStand->GetCardPanel(1)->getPosition();
    EXPECT_EQ(engine::Vec2(270.0f, 260.0f), m_pStand->GetHeroCardCastMoveTo(1, 1));

    StartBattle();
    RunFor(0.5f);
    // At 0.5 s the move of 0.2 s is over and the attack of 1.0 s still runs, so the hero stands
    // above its row.
    EXPECT_GT(m_pStand->GetCardPanel(1)->getPosition().y, ptHome.y);
    RunFor(2.0f);
    // The hero attack ends at 1.0 s, the way back takes 0.4 s.
    EXPECT_NEAR(1.4f, FirstHitTime(1), FRAME_SLACK);
    EXPECT_FLOAT_EQ(ptHome.y, m_pStand->GetCardPanel(1)->getPosition().y);
    EXPECT_FALSE(m_pStand->IsHeroAway(1));
}

TEST_F(FightTest, ADeathEffectWaitsTheBarEasingTwiceWithAValue)
{
    // No easing time configured: 0.3 s then.
    CTableDataMgr::m_pInstance->GetData<CConfigInfo>(TABLE_CONFIG, CONFIG_BLOOD_EASE)->SetInfo("0");
    Staging()->SetDeathEffect(80);
    for (int nPos : {7, 8})
        Flow().AddMobLiveState(nPos);
    // The hit lands at once and carries a value, so the death waits two easing times: the fallback
    // of 0.3 s twice, 0.6 s in all.
    Use(1, {8}, 50, 0.0f, {true});
    StartBattle();
    float fEnd = -1.0f;
    // The time limit keeps a fight that does not end from hanging the test; fEnd then stays -1 and
    // the check fails.
    while (fEnd < 0.0f && m_fNow - m_fStart < 2.0f)
    {
        Step();
        if (Flow().GetFinishedExchangeCount() == 1)
            fEnd = m_fNow - m_fStart;
    }
    EXPECT_NEAR(0.6f, fEnd, FRAME_SLACK);
    EXPECT_EQ(1, Fight().GetMonsterDiePosSize());
}

TEST_F(FightTest, ABulletFliesToItsTargetAndVanishesThereWhenTheHitLands)
{
    CEffectCombin* pBullet = AddRecord<CEffectCombin>(TABLE_EFFECT_COMBIN, 70);
    CEffectCombin::SEffect spark;
    spark.strFile = "Effect/spark.plist"; // runs 2 s unless stopped
    spark.bCallBack = true;
    spark.fScale = 1.0f;
    pBullet->PushEffect(spark);
    CBindPos* pCentre = AddRecord<CBindPos>(TABLE_BIND_POS, 2);
    // No fraction is set, so the bullet starts and ends at the panels' own positions, and the
    // final height is the target's 500.
    pCentre->SetType(CBindPos::BIND_TYPE_CARD);
    CSkillEffect* pStaging = Staging();
    pStaging->SetCastEffect(70);
    pStaging->SetCastEffectTrigger(0.1f);
    pStaging->SetCastEffectStart(2);
    pStaging->SetCastEffectEnd(2);
    pStaging->SetCastEffectMoveDuration(0.5f); // seconds per 1000 points
    // Slot 1 stands at (0, 100): a target 400 points above it is reached in 0.2 s.
    m_pStand->GetCardPanel(7)->setPosition(engine::Vec2(0.0f, 500.0f));
    Flow().AddMobLiveState(7);
    Flow().AddMobLiveState(8);
    Use(1, {7}, 10, 0.5f);

    const auto particles = [&]
    {
        std::vector<engine::Node*> v;
        for (engine::Node* pChild : m_pStand->GetSpecialEffects()->getChildren())
            if (dynamic_cast<engine::ParticleSystem*>(pChild) != nullptr)
                v.push_back(pChild);
        return v;
    };
    StartBattle();
    // The flight lasts from 0.1 s to 0.3 s, so at 0.2 s the bullet is about halfway between 100
    // and 500.
    RunFor(0.2f);
    const std::vector<engine::Node*> vFlying = particles();
    ASSERT_EQ(1u, vFlying.size());
    EXPECT_GT(vFlying[0]->getPositionY(), 100.0f);
    EXPECT_LT(vFlying[0]->getPositionY(), 500.0f);
    // The hit waits the bullet's start (0.1 s) and its flight (0.2 s); the bullet stops
    // there (it would run 2 s), which ends the event.
    while (Flow().GetFinishedExchangeCount() == 0 && m_fNow - m_fStart < 3.0f)
        Step();
    EXPECT_NEAR(0.3f, FirstHitTime(7), FRAME_SLACK);
    EXPECT_LT(m_fNow - m_fStart, 0.5f);
    EXPECT_FLOAT_EQ(500.0f, vFlying[0]->getPositionY());
}

TEST_F(FightTest, AnEnemyAttacksWithItsArmatureOrElseWithTheCastAction)
{
    CActionData* pRow = AddRecord<CActionData>(TABLE_ACTION, 7);
    pRow->SetBoneFile("Effect/buff/buff.ExportJson");
    pRow->SetBoneName("glow");
    pRow->SetAttack("play");
    pRow->SetDefense("play");
    CSkillEffect* pStaging = Staging();
    // Used by the first attack only: a panel with its own armature plays that instead, so the same
    // staging gives two different results.
    pStaging->SetCastAction(7);
    pStaging->SetCastActionTrigger(0.2f);
    const CCardInfo* pInfo = CGameLogicMgr::m_pInstance->GetBattleCardMgr()->FindCardInfo(8);
    Flow().AddPlayerLiveState(1);

    // Without an armature the cast action plays on the panel once its trigger is over.
    Use(8, {1}, 10, 0.9f);
    StartBattle();
    // The trigger is 0.2 s. At 0.15 s the card has no action yet, and by 0.25 s it has one.
    RunFor(0.15f);
    EXPECT_TRUE(pInfo->GetActions().empty());
    RunFor(0.1f);
    EXPECT_EQ(1u, pInfo->GetActions().size());
    RunFor(1.0f);
    ASSERT_EQ(1, Flow().GetFinishedExchangeCount());

    // With one its movement plays instead, and no card action.
    ASSERT_TRUE(
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Effect/buff/buff.ExportJson"));
    m_pStand->GetCardPanel(8)->addChild(engine::Armature::create("buff"));
    Use(8, {1}, 10, 0.9f);
    StartBattle();
    // Well past the 0.2 s trigger, so the empty action list shows that the cast action was skipped
    // and not just late.
    RunFor(0.3f);
    EXPECT_TRUE(pInfo->GetActions().empty());
    RunFor(1.0f);
    EXPECT_EQ(2, Flow().GetFinishedExchangeCount());
}

TEST_F(FightTest, AHeroCastsThenAttacksWithItsArmatureOnTheNodeLayer)
{
    // The hero's armatures are drawn on the screen manager's effect layer, which needs a main
    // layer to exist.
    engine::Layout* pMain = engine::Layout::create();
    pMain->setContentSize(engine::Size(640, 960));
    m_pScene->addChild(pMain);
    CUIManager::m_pInstance->SetMainLayer(pMain);
    CActionData* pRow = AddRecord<CActionData>(TABLE_ACTION, 7);
    pRow->SetBoneFile("Effect/buff/buff.ExportJson");
    pRow->SetBoneName("glow");
    pRow->SetAttack("play");
    CCardData* pHero = PutHero(1, 101, 100.0f, 10.0f, 1);
    CardRecord(101, 101, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f, 1)
        ->SetArmatureFile("Effect/buff/buff.ExportJson");
    Player().GetBattleQueue()->SetBattleCardParam(1, pHero);
    CSkillEffect* pStaging = Staging();
    pStaging->SetPrepareAction(7);
    pStaging->SetPrepareActionTrigger(0.1f);
    // Cast and attack run in turn: the cast holds from 0.1 s to 0.5 s, and the attack starts at
    // 0.5 s and holds until 0.9 s.
    pStaging->SetCastAction(7);
    pStaging->SetCastActionTrigger(0.5f); // each action holds 0.4 s
    Flow().AddMobLiveState(7);
    Use(1, {7}, 10, 0.9f);

    StartBattle();
    Step();
    // The attack event exists once the battle has started. The pointer is last used while the
    // exchange still runs, since finished events are removed from the list.
    CAttackEvent* pEvent = static_cast<CAttackEvent*>(Flow().GetAttackEvents().front());
    RunFor(0.3f);
    // The cast runs from 0.1 s and holds 0.4 s; the attack follows it for as long.
    ASSERT_NE(nullptr, pEvent->GetCastArmature());
    EXPECT_EQ(nullptr, pEvent->GetAttackArmature());
    EXPECT_NE(0, pEvent->GetHeroActionId());
    EXPECT_FALSE(CUIManager::m_pInstance->GetEffectNode()->getChildren().empty());
    // At about 0.7 s the cast is over and the attack plays, so the two armature checks swap
    // results and the hero's action id is back to 0.
    RunFor(0.4f);
    EXPECT_EQ(nullptr, pEvent->GetCastArmature());
    EXPECT_NE(nullptr, pEvent->GetAttackArmature());
    EXPECT_EQ(0, pEvent->GetHeroActionId());
    while (Flow().GetFinishedExchangeCount() == 0 && m_fNow - m_fStart < 2.0f)
        Step();
    EXPECT_NEAR(0.9f, m_fNow - m_fStart, FRAME_SLACK + 0.02f);
    EXPECT_TRUE(CUIManager::m_pInstance->GetEffectNode()->getChildren().empty());
}

TEST_F(FightTest, ARowOfWordsIsCentredOnItsAnchorAndStartsOneStepApart)
{
    CActionData* pMotion = AddRecord<CActionData>(TABLE_ACTION, 7);
    pMotion->SetBoneFile("Effect/buff/buff.ExportJson");
    pMotion->SetBoneName("glow");
    pMotion->SetAttack("play");
    CFlyWord* pRow = AddRecord<CFlyWord>(TABLE_FLY_WORD, CFlyWord::FLY_WORD_OTHER);
    pRow->SetEffect("Font/font_vip.fnt");
    pRow->SetAction(7);
    // Measures text with the same font, unscaled, so the expected positions do not depend on fixed
    // glyph widths.
    const auto width = [](const std::string& strText)
    { return engine::TextBMFont::create(strText, "Font/font_vip.fnt")->getContentSize().width; };
    const auto labels = [&]
    {
        std::vector<engine::TextBMFont*> v;
        for (engine::Node* pChild : m_pStand->GetSpecialEffects()->getChildren())
            if (auto* pLabel = dynamic_cast<engine::TextBMFont*>(pChild))
                v.push_back(pLabel);
        return v;
    };
    CFlyWordEffectCombin* pCombin = new CFlyWordEffectCombin();
    int nDone = 0;
    // Adds 1 plus the reported value, so nDone is 1 only after exactly one completion that reports
    // 0.
    pCombin->SetCompletion([&](int nValue) { nDone += 1 + nValue; });
    const engine::Vec2 ptAnchor(300.0f, 400.0f);

    // Three words, scale 2, gap 10: the row's height is the second word's own width.
    pCombin->InitParam(m_pStand->GetSpecialEffects(), ptAnchor, CFlyWord::FLY_WORD_OTHER, 0.2f, 10.0f, 2.0f);
    // The empty text is skipped and leaves no gap: four texts are pushed and three words appear.
    for (const char* szText : {"1", "", "22", "333"})
        pCombin->PushText(szText);
    pCombin->Play(false);
    const std::vector<engine::TextBMFont*> vLabels = labels();
    ASSERT_EQ(3u, vLabels.size());
    const float w[] = {width("1") * 2.0f, width("22") * 2.0f, width("333") * 2.0f};
    ASSERT_GT(w[0], 0.0f);
    // The row is as wide as its words plus two gaps, and starts half of that left of the anchor.
    // With scaled widths 20, 40 and 60 the row is 140 wide and starts at 230, which puts the word
    // centres at 240, 280 and 340.
    const float fStart = ptAnchor.x - (w[0] + w[1] + w[2] + 2 * 10.0f) * 0.5f;
    const float xs[] = {fStart + w[0] * 0.5f, fStart + w[0] + 10.0f + w[1] * 0.5f,
                        fStart + w[0] + w[1] + 20.0f + w[2] * 0.5f};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(xs[i], vLabels[i]->getPositionX()) << i;
        EXPECT_FLOAT_EQ(ptAnchor.y + width("22") * 2.0f * 0.5f, vLabels[i]->getPositionY()) << i;
    }
    // Each word's motion lasts 40 frames from its start, 0.2 s after the one before.
    RunFor(0.8f);
    // Starts at 0, 0.2 and 0.4 s and a length of 0.67 s give ends at 0.67, 0.87 and 1.07 s. Two
    // words are therefore left at 0.8 s and one at 1.0 s, and completion comes after the last.
    EXPECT_EQ(2u, labels().size());
    RunFor(0.2f);
    EXPECT_EQ(1u, labels().size());
    EXPECT_EQ(0, nDone);
    RunFor(0.3f);
    EXPECT_TRUE(labels().empty());
    EXPECT_EQ(1, nDone);

    // One word stands 50 x scale above the anchor; a stopped row never completes.
    pCombin->InitParam(m_pStand->GetSpecialEffects(), ptAnchor, CFlyWord::FLY_WORD_OTHER, 0.2f, 10.0f, 2.0f);
    pCombin->PushText("7");
    pCombin->Play(false);
    ASSERT_EQ(1u, labels().size());
    EXPECT_FLOAT_EQ(ptAnchor.y + 100.0f, labels()[0]->getPositionY());
    EXPECT_FLOAT_EQ(ptAnchor.x, labels()[0]->getPositionX());
    Step();
    pCombin->Stop();
    // Stopping takes effect on the next frame, which removes the label.
    Step();
    EXPECT_TRUE(labels().empty());
    EXPECT_TRUE(pCombin->GetRunningWords().empty());

    // Nothing queued: nothing plays.
    pCombin->InitParam(m_pStand->GetSpecialEffects(), ptAnchor, CFlyWord::FLY_WORD_OTHER, 0.2f, 10.0f, 1.0f);
    pCombin->PushText("");
    pCombin->Play(false);
    RunFor(0.1f);
    EXPECT_TRUE(labels().empty());
    // Still 1 from the first row: neither the stopped row nor the one with nothing to play has
    // reported completion.
    EXPECT_EQ(1, nDone);
    pCombin->release();
}

TEST_F(FightTest, CardActionsPlayTheActingOrTheReceivingMovementBySide)
{
    // "atk" lasts 20 frames, "def" 40.
    testsupport::TempDir res;
    res.writeFile("Effect/sides/sides.ExportJson", R"({"frameRate": 60, "armatures": [{"name": "sides",
        "bones": [{"name": "card", "width": 100, "height": 140}],
        "movements": [{"name": "atk", "frames": 20, "loop": false, "bones": []},
                      {"name": "def", "frames": 40, "loop": false, "bones": []}]}]})");
    // The temporary folder comes first so that the file written above is found, and the shared
    // resources stay reachable behind it.
    engine::FileUtils::getInstance()->setSearchPaths({res.path(), std::string(TEST_SOURCE_DIR) + "/res"});
    CActionData* pRow = AddRecord<CActionData>(TABLE_ACTION, 7);
    pRow->SetBoneFile("Effect/sides/sides.ExportJson");
    pRow->SetBoneName("card");
    pRow->SetAttack("atk");
    pRow->SetDefense("def");
    CCardActionMgr* pActions = CGameLogicMgr::m_pInstance->GetCardActionMgr();
    CEventMgr* pEvents = CGameLogicMgr::m_pInstance->GetEventMgr();
    // Slot 3 is a hero and plays the attack movement, 20 frames or 0.33 s. Slot 9 is an enemy and
    // plays the defense movement, 40 frames or 0.67 s.
    const int nHero = pActions->AddAction(3, 7, 0.0f, true)->GetEventID();
    const int nMonster = pActions->AddAction(9, 7, 0.0f, true)->GetEventID();
    // 0.45 s lies between the two lengths, so one run has ended and the other still plays.
    RunFor(0.45f);
    EXPECT_EQ(nullptr, pEvents->FindEvent(nHero));
    EXPECT_NE(nullptr, pEvents->FindEvent(nMonster));
    RunFor(0.35f);
    EXPECT_EQ(nullptr, pEvents->FindEvent(nMonster));
}

TEST_F(FightTest, ASimpleActionHoldsItsLastFrameForItsHoldTime)
{
    CActionData* pRow = AddRecord<CActionData>(TABLE_ACTION, 7);
    pRow->SetBoneFile("Effect/buff/buff.ExportJson"); // "play" lasts 40 frames
    pRow->SetBoneName("glow");
    pRow->SetAttack("play");
    CEffectMgr* pEffects = CGameLogicMgr::m_pInstance->GetEffectMgr();
    CEventMgr* pEvents = CGameLogicMgr::m_pInstance->GetEventMgr();
    struct SCase
    {
        float fHold;
        float fEnd;
    };
    // The hold time counts from the start of the action and not from the end of its movement. A
    // hold of 0.9 s ends at 0.9 s, while 0 leaves the movement's own 0.67 s.
    for (const SCase& c : {SCase{0.0f, 0.67f}, SCase{0.9f, 0.9f}})
    {
        engine::Node* pNode = engine::Node::create();
        m_pStand->GetSpecialEffects()->addChild(pNode);
        CBoneActionSimple* pAction = new CBoneActionSimple(pRow, pNode, 0.0f, engine::Vec2(10, 20), c.fHold);
        const int nId = pEffects->PlayEffect(pAction);
        const float fStart = m_fNow;
        // The event is looked up by id, so the loop does not touch the action after it has ended.
        // The limit of 2 s guards against one that does not end.
        while (pEvents->FindEvent(nId) != nullptr && m_fNow - fStart < 2.0f)
            Step();
        EXPECT_NEAR(c.fEnd, m_fNow - fStart, FRAME_SLACK) << c.fHold;
        // The node is back in its parent.
        EXPECT_EQ(m_pStand->GetSpecialEffects(), pNode->getParent()) << c.fHold;
    }
}

TEST_F(FightTest, TheBarOfAPanelCopyMovesWithTheRealBar)
{
    CActionData* pRow = AddRecord<CActionData>(TABLE_ACTION, 7);
    pRow->SetBoneFile("Effect/buff/buff.ExportJson");
    pRow->SetBoneName("glow");
    pRow->SetDefense("play");
    CBattleCardMgr* pCards = CGameLogicMgr::m_pInstance->GetBattleCardMgr();
    // Without a running action there is no copy of the panel, so the list of extra bars is empty.
    EXPECT_TRUE(pCards->GetLoadingBar(8).empty());
    ASSERT_NE(nullptr, CGameLogicMgr::m_pInstance->GetCardActionMgr()->AddAction(8, 7, 0.0f, true));
    RunFor(0.1f);
    const std::vector<engine::LoadingBar*> vCopies = pCards->GetLoadingBar(8);
    ASSERT_EQ(1u, vCopies.size());
    m_pStand->SetBlood(40, 8, true);
    RunFor(0.05f);
    // The easing time is far below a frame: the one step overshoots the target; the copy
    // keeps that step (held at 0) while the scene's bar shows the target.
    EXPECT_FLOAT_EQ(0.0f, vCopies[0]->getPercent());
    EXPECT_EQ(40, m_pStand->GetBloodPercent(8));
    // Without easing, both bars take the new value at once, with no frame in between.
    m_pStand->SetBlood(10, 8, false);
    EXPECT_FLOAT_EQ(10.0f, vCopies[0]->getPercent());
    EXPECT_EQ(10, m_pStand->GetBloodPercent(8));
}

TEST_F(FightTest, AddedBuffsGetTheirIconsAndRemovedBuffsLoseThem)
{
    AddBuff(50, 2)->SetEffect(80);
    AddBuff(51, 2)->SetEffect(81);
    Staging();
    for (int nPos : {7, 8})
        Flow().AddMobLiveState(nPos);
    // Element 0 adds buff 50 to slot 7 and nothing to slot 8 (its roll failed).
    CBattleData* pAdd = Use(1, {7, 8}, 0, 1.0f, {}, SKILL_ID, 3);
    // When adding, the buffs run parallel to the targets, and 0 means that this target gets none.
    pAdd->GetEffect(0)->vBuffs = {50, 0};
    pAdd->GetEffect(0)->vValues.clear();
    StartBattle();
    RunFor(0.1f);
    CCardBufEffMgr* pIcons = CGameLogicMgr::m_pInstance->GetCardBufEffMgr();
    ASSERT_NE(nullptr, pIcons->FindCardBufEff(7));
    EXPECT_TRUE(pIcons->FindCardBufEff(7)->Find(50));
    // A card without icons may have no entry or an empty one, and both are accepted.
    EXPECT_TRUE(pIcons->FindCardBufEff(8) == nullptr || pIcons->FindCardBufEff(8)->vBufEff.empty());
    RunFor(0.5f);

    // A removal takes the icons of every listed buff off each target.
    pIcons->AddBufEff(7, 51, 0.0f);
    CBattleData* pRemove = Use(2, {7}, 0, 1.0f, {}, SKILL_ID, 5);
    // When removing, the list is not parallel to the targets: both buffs are taken from the single
    // target.
    pRemove->GetEffect(0)->vBuffs = {50, 51};
    pRemove->GetEffect(0)->vValues.clear();
    StartBattle();
    RunFor(0.1f);
    EXPECT_TRUE(pIcons->FindCardBufEff(7)->vBufEff.empty());
}

TEST_F(FightTest, SoundsPlayAfterTheirTriggersAndTheDeathAfterItsWait)
{
    // The call log belongs to a singleton that the fixture does not reset, so it is cleared before
    // the test and again at its end.
    engine::AudioEngine::destroyInstance();
    const struct
    {
        int nId;
        const char* szFile;
    } sounds[] = {{1, "Sound/prepare.wav"}, {2, "Sound/cast.wav"}, {3, "Sound/death.wav"}};
    for (const auto& sound : sounds)
        AddRecord<SoundParam>(TABLE_SOUND, sound.nId)->SetFile(sound.szFile);
    CSkillEffect* pStaging = Staging();
    pStaging->SetPrepareSound(1);
    pStaging->SetPrepareSoundTrigger(0.1f);
    pStaging->SetCastSound(2);
    pStaging->SetCastSoundTrigger(0.3f);
    pStaging->SetDeathSound(3);
    // The death waits this long after the hit. The hit lands at 0 s, so the sound is due at 0.5 s.
    pStaging->SetDeathActionHitTrigger(0.5f);
    for (int nPos : {7, 8})
        Flow().AddMobLiveState(nPos);
    Use(1, {8}, 50, 0.0f, {true});

    std::vector<std::pair<float, std::string>> vPlayed;
    StartBattle();
    // Plays the full second and does not stop at the third sound, so that one sound too many fails
    // the size check.
    while (m_fNow - m_fStart < 1.0f)
    {
        Step();
        const std::vector<engine::AudioEngine::Call> vCalls = engine::AudioEngine::getInstance()->getCalls();
        for (std::size_t i = vPlayed.size(); i < vCalls.size(); ++i)
            if (vCalls[i].strOp == "playEffect")
                vPlayed.push_back({m_fNow - m_fStart, vCalls[i].strFile});
    }
    // The death waits 0.5 s after its hit, and the bar's easing once more for its value.
    const std::vector<std::pair<float, std::string>> vExpected = {
        {0.1f, "Sound/prepare.wav"}, {0.3f, "Sound/cast.wav"}, {0.5f, "Sound/death.wav"}};
    ASSERT_EQ(vExpected.size(), vPlayed.size());
    for (std::size_t i = 0; i < vPlayed.size(); ++i)
    {
        EXPECT_EQ(vExpected[i].second, vPlayed[i].second);
        EXPECT_NEAR(vExpected[i].first, vPlayed[i].first, FRAME_SLACK) << vPlayed[i].second;
    }
    engine::AudioEngine::destroyInstance();
}

TEST_F(FightTest, AHerosSkillNameShowsAfterItsTriggerUntilTheAttackEnds)
{
    engine::Layout* pMain = engine::Layout::create();
    pMain->setContentSize(engine::Size(640, 960));
    m_pScene->addChild(pMain);
    CUIManager::m_pInstance->SetMainLayer(pMain);
    CActionData* pRow = AddRecord<CActionData>(TABLE_ACTION, 7);
    pRow->SetBoneFile("Effect/buff/buff.ExportJson"); // 40 frames
    pRow->SetBoneName("glow");
    pRow->SetAttack("play");
    CSkillEffect* pStaging = Staging();
    pStaging->SetSkillName("common.png");
    pStaging->SetSkillNameTrigger(0.2f);
    pStaging->SetSkillNameHitPos(2);
    // The attack lasts as long as this action: it starts at 0.3 s and plays 40 frames, 0.67 s,
    // which makes 0.97 s.
    pStaging->SetSkillNameAction(7);
    pStaging->SetSkillNameActionTrigger(0.3f);
    Flow().AddMobLiveState(7);
    Use(1, {7}, 10, 0.9f);
    engine::Node* pLayer = CUIManager::m_pInstance->GetEffectNode();

    StartBattle();
    Step();
    CAttackEvent* pEvent = static_cast<CAttackEvent*>(Flow().GetAttackEvents().front());
    // With the step before it this reaches about 0.17 s, just short of the 0.2 s trigger. The next
    // 0.1 s passes the trigger.
    RunFor(0.15f);
    EXPECT_EQ(nullptr, pEvent->GetSkillNamePicture());
    RunFor(0.1f);
    ASSERT_NE(nullptr, pEvent->GetSkillNamePicture());
    EXPECT_EQ(pLayer, pEvent->GetSkillNamePicture()->getParent());
    // Its action (0.3 s to about 0.97 s) keeps the attack alive; the picture goes with it.
    while (Flow().GetFinishedExchangeCount() == 0 && m_fNow - m_fStart < 2.0f)
        Step();
    EXPECT_NEAR(0.97f, m_fNow - m_fStart, FRAME_SLACK);
    // The picture is given two more frames to leave the layer after the exchange has ended.
    Step();
    Step();
    EXPECT_TRUE(pLayer->getChildren().empty());
}

TEST_F(FightTest, AnAngerSkillCastDuringAnExchangeStartsAtOnceAndADuplicateIsRefused)
{
    CSkillEffect* pStaging = Staging();
    pStaging->SetNextHitTrigger(0.5f);
    pStaging->SetBackActionHitTrigger1(1.0f);
    // The anger skill's staging has no triggers but its length of 0.4 s, so its hit lands as soon
    // as the attack starts.
    Staging(602)->SetBackActionHitTrigger1(0.4f);
    Flow().AddPlayerLiveState(1);
    Flow().AddPlayerLiveState(2);
    Flow().AddMobLiveState(7);
    Flow().AddMobLiveState(8);
    Use(1, {7}, 10, 0.9f);
    StartBattle();
    RunFor(0.2f);

    // Hero 2 casts its anger skill while hero 1's attack plays.
    Use(2, {8}, 10, 0.9f, {}, 602);
    Flow().PushActiveSkillUse(2, 602);
    engine::MessageBoxRecord::clear();
    // The refusal goes by hero and not by skill: hero 2 already has a pending anger skill, so
    // another id is turned down with a message.
    Flow().PushActiveSkillUse(2, 603);
    ASSERT_EQ(1u, engine::MessageBoxRecord::getCount());
    EXPECT_EQ("\xb4\xed\xce\xf3", engine::MessageBoxRecord::getEntries()[0].strTitle);
    Flow().AppendActiveEvent(2);
    ASSERT_EQ(2u, Flow().GetAttackEvents().size());
    RunFor(0.1f);
    // It hits at once (no trigger), not at hero 1's next hit.
    EXPECT_NEAR(0.2f, FirstHitTime(8), FRAME_SLACK);
    EXPECT_TRUE(Flow().IsCardUseActiveSkill(2));
    RunFor(1.2f);
    // The added attack belongs to the running exchange, so the count rises by one and not two. The
    // hero's anger mark is cleared with it.
    EXPECT_EQ(1, Flow().GetFinishedExchangeCount());
    EXPECT_FALSE(Flow().IsCardUseActiveSkill(2));
    EXPECT_TRUE(Flow().GetAttackEvents().empty());
}

TEST_F(FightTest, ShakesStartWithTheHitAndDoNotHoldTheAttack)
{
    engine::Layout* pMain = engine::Layout::create();
    pMain->setContentSize(engine::Size(640, 960));
    m_pScene->addChild(pMain);
    CUIManager::m_pInstance->SetMainLayer(pMain);
    CShakeData* pShake = AddRecord<CShakeData>(TABLE_SHAKE, 5);
    // The shake outlasts the attack on purpose: it runs for a second from the hit at 0.2 s, while
    // the attack is over before 0.5 s.
    pShake->SetDuration(1.0f);
    pShake->SetRate(20);
    pShake->SetStrengthX(10.0f);
    pShake->SetStrengthY(10.0f);
    CSkillEffect* pStaging = Staging();
    pStaging->SetFuncActionTriggerTime(0, 0.2f);
    pStaging->SetShakeID(0, 5);
    Flow().AddMobLiveState(7);
    Use(1, {7}, 10, 0.9f);
    engine::Node* pBase = CUIManager::m_pInstance->GetBaseLayer();

    StartBattle();
    float fFirstMove = -1.0f;
    float fEnd = -1.0f;
    // Runs past the end of the shake at 1.2 s, so that the last check finds the base layer back at
    // 0.
    while (m_fNow - m_fStart < 1.5f)
    {
        Step();
        // A shake can leave one axis at 0 in a frame, so movement on either axis counts.
        if (fFirstMove < 0.0f && (pBase->getPositionX() != 0.0f || pBase->getPositionY() != 0.0f))
            fFirstMove = m_fNow - m_fStart;
        if (fEnd < 0.0f && Flow().GetFinishedExchangeCount() == 1)
            fEnd = m_fNow - m_fStart;
    }
    // The base layer shakes from the hit at 0.2 s for a second; the attack ends long before.
    EXPECT_NEAR(0.25f, fFirstMove, 0.1f);
    EXPECT_GT(fEnd, 0.0f);
    EXPECT_LT(fEnd, 0.5f);
    EXPECT_FLOAT_EQ(0.0f, pBase->getPositionX());
}

namespace
{
// Records the quiz steps the fight flow asks for.
class CRecordingAnswerUI : public CAnswerUI
{
public:
    // The overrides note a word and do nothing else, so the quiz needs no widgets, and the journal
    // shows which steps were asked for and in what order.
    void SetAnswerMainPanelVisible(bool bVisible) override
    {
        m_vSteps.push_back(bVisible ? "main on" : "main off");
    }
    void HeroPropRand() override { m_vSteps.push_back("rand"); }
    void HeroPropRandChosed() override { m_vSteps.push_back("rand chosen"); }
    void RestoreMainPanel() override { m_vSteps.push_back("main"); }
    void RestoreOtherPanel() override { m_vSteps.push_back("other"); }
    void HeroMoveCallBack() override { m_vSteps.push_back("next question"); }
    void AnswerStateUseAsEnd() override { m_vSteps.push_back("back to question"); }
    // None of the cases below expects this entry. The whole journal is compared, so an unwanted
    // reset would fail them.
    void ResetConAnswerBuf() override { m_vSteps.push_back("streak reset"); }

    std::vector<std::string> m_vSteps;
};
} // namespace

TEST_F(FightTest, TheEndOfAnExchangeAsksTheQuizForItsNextStep)
{
    CRecordingAnswerUI* pAnswer = new CRecordingAnswerUI();
    CUIManager::m_pInstance->_RegistUI(EUIType_AnswerUI, pAnswer);
    struct SCase
    {
        const char* szWhat;
        bool bAngerSkill;
        bool bQuestionOpen;
        bool bHeroAlive;
        bool bLastEnemyDied;
        std::vector<std::string> vSteps;
    };
    // An anger skill ends without "rand chosen", because it uses up no answer. An open question is
    // returned to instead of moving on, and "next question" is left out when no hero lives.
    const SCase cases[] = {
        {"an answer's exchange",
         false,
         false,
         true,
         false,
         {"next question", "main", "other", "rand chosen"}},
        {"an anger skill during a question", true, true, true, false, {"back to question", "main", "other"}},
        {"an anger skill between questions", true, false, true, false, {"next question", "main", "other"}},
        {"no hero left", false, false, false, false, {"main", "other", "rand chosen"}},
        // Its cached death has no skill record to stage, so the round ends at once.
        {"the round's last enemy died", false, false, true, true, {"main", "other", "main off"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        // The cases share one quiz and one flow, so journal, live map and death cache are set anew
        // for each.
        pAnswer->m_vSteps.clear();
        pAnswer->SetQuestionOpen(c.bQuestionOpen);
        Flow().ClearPlayerLiveState();
        if (c.bHeroAlive)
            Flow().AddPlayerLiveState(1);
        Flow().ClearDieEffectCache();
        if (c.bLastEnemyDied)
            Flow().PushDieEffectCache(SKILL_ID, 0, 7);
        // The end step is called directly, with no exchange played, so the flags and maps set
        // above are its only input.
        Flow().CurFightFinish(c.bAngerSkill);
        EXPECT_EQ(c.vSteps, pAnswer->m_vSteps);
    }
}

// The tutorial's scripted fights: the first one needs no anger for a skill and ends after
// its fourth exchange; the second is lost to the tutorial, with no failure of its own.
TEST_F(FightTest, ScriptedFightsCountTheirExchangesAndHandTheSecondsDefeatToTheTutorial)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CNewbieData* pNewbie = pLogic->GetNewbieData();
    CCardAngerEffMgr* pAnger = pLogic->GetCardAngerEffMgr();
    Staging()->SetDeathAction(0);
    // Needs 3 anger in normal play, so a result of 0 shows that the scripted fight has lifted the
    // need.
    AddRecord<CSkillParam>(TABLE_SKILL, SKILL_ID + 1)->SetNeedAnger(3);

    Flow().AddPlayerLiveState(1);
    Flow().AddMobLiveState(7);
    // The enemy's hit empties the hero's bar but is not marked as a death, so the hero stays alive
    // for the next exchange.
    const auto exchange = [&]()
    {
        Use(7, {1}, 1, 0.0f);
        StartBattle();
        RunFor(2.0f);
    };
    // Outside the plot-fight state nothing is counted.
    pNewbie->SetFightCount(0);
    // Moves from 0 to the first scripted fight. The count alone changes nothing: until the
    // plot-fight state is entered, exchanges are not counted and the skill keeps its need.
    pNewbie->CountFight();
    exchange();
    EXPECT_EQ(1, Flow().GetFinishedExchangeCount());
    EXPECT_EQ(0, pNewbie->GetExchangeCount());
    EXPECT_EQ(3, pAnger->GetSkillAngerNums(SKILL_ID + 1));

    pLogic->GetClientStateMgr()->EnterState(EClientState_PlotFight);
    EXPECT_EQ(0, pAnger->GetSkillAngerNums(SKILL_ID + 1));
    for (int nExchange = 1; nExchange <= 4; ++nExchange)
    {
        const int nDone = Flow().GetFinishedExchangeCount();
        exchange();
        EXPECT_EQ(nExchange, pNewbie->GetExchangeCount());
        EXPECT_EQ(nDone + 1, Flow().GetFinishedExchangeCount()) << nExchange;
    }

    // Moves on to the second scripted fight, which sets the exchange count back to 0 and makes the
    // anger need count again.
    pNewbie->CountFight();
    EXPECT_EQ(0, pNewbie->GetExchangeCount());
    EXPECT_EQ(3, pAnger->GetSkillAngerNums(SKILL_ID + 1));
    // Shown first, so that finding it hidden afterwards is an effect of the death.
    m_pStand->GetCardPanel(1)->setVisible(true);
    Use(7, {1}, 50, 0.0f, {true});
    StartBattle();
    RunFor(1.5f);
    EXPECT_FALSE(Flow().IsPlayerLive(1));
    // The same death of the last hero loses an ordinary fight. Here the live map is updated and
    // the panel hidden, but no defeat is recorded.
    EXPECT_FALSE(Flow().IsBattleFailed());
    EXPECT_FALSE(m_pStand->GetCardPanel(1)->isVisible());
}
