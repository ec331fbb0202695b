/*
 * Drives the visual side of a fight on a hand-stepped director and checks what the stand screen,
 * the event manager and the fight flow hold afterwards. A test first fills table records, then
 * puts cards on positions and marks them live, queues battle uses, calls a manager and steps time.
 * The code under test reaches tables, managers and screens through static instances, so the
 * fixture sets these up before a test body runs. Bar percentages are sampled once per frame and
 * kept as timed changes, which is why timing checks compare with a tolerance. The tests cover buff
 * icons, the streak buff, talent bonuses and perfect-answer effects with their single hand-over.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/BattleFixture.h"
#include "support/BattleSceneFixture.h"

#include "engine/ArmatureDataManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectCombinFollowEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BattleCardMgr.h"
#include "battle/CardBufEffMgr.h"
#include "battle/CardTalentEffMgr.h"
#include "battle/ConAnswerBuffMgr.h"
#include "battle/PerAnswerCardEffectMgr.h"
#include "battle/PerfectAnwserAttackEvent.h"
#include "tables/BindPos.h"
#include "tables/ConAnswerBuf.h"
#include "tables/EffectCombin.h"
#include "tables/InbornSkillParam.h"
#include "tables/PerAnswerEffectEx.h"
#include "tables/SoundParam.h"

namespace
{

// Effect combinations: one particle part each, running for the particle's own time.
const int COMBIN_SHORT = 901; // fire_hit, 0.6 s
const int COMBIN_LONG = 902;  // spark, 2 s
// Skill id shared by the hero, skill and use helpers below; a use finds its hit gap and effect row
// through this one record.
const int PERFECT_SKILL = 601;
const int PERFECT_ROW = 71;
const int CONFIG_HERO_WORD_SCALE = 122;
const int CONFIG_BLOOD_EASE = 139;
const float FRAME = 1.0f / 60.0f;
// Three frames (3 / 60 = 0.05 s). A bar change is seen only after the step in which it happens, so
// exact times cannot be expected.
const float FRAME_SLACK = 0.05f;

// The answer screen, counting its hand-overs.
class CAnswerRecorder : public CAnswerUI
{
public:
    // Does not call the base, so a hand-over leaves nothing behind but the count.
    void RWEndContinue() override { ++m_nContinues; }
    int m_nContinues = 0;
};

// A running director, the player's fight over tables the test fills, a battle scene with
// eleven card panels, a streak panel and an answer screen that counts its hand-overs.
class FightEffectsTest : public testsupport::BattleTest
{
protected:
    // The order matters: BuildStandUI adds its root to m_pScene and registers with the UI manager,
    // so the director and that manager must exist first, and the config values and Particle need
    // what the base SetUp prepares.
    void SetUp() override
    {
        m_pScene = testsupport::StartDirector();
        BattleTest::SetUp();
        // Kept tiny so that a hit shows up as one recorded bar change;
        // ThreeHitsStepTheBarAndHeroWordsAreScaled expects exactly three entries for three hits.
        SetConfigFloat(CONFIG_BLOOD_EASE, 0.001f);
        // Differs from 1 so that a word over a hero (1.5) can be told from a word over a mob
        // (1.0).
        SetConfigFloat(CONFIG_HERO_WORD_SCALE, 1.5f);
        engine::FileUtils::getInstance()->setSearchPaths({std::string(TEST_SOURCE_DIR) + "/res"});
        CGameLogicMgr::m_pInstance->GetBattleCardMgr()->Init();
        CUIManager::m_pInstance = new CUIManager();
        BuildStandUI();
        m_pAnswer = new CAnswerRecorder();
        CUIManager::m_pInstance->_RegistUI(EUIType_AnswerUI, m_pAnswer);
        Particle(COMBIN_SHORT, "Effect/fire_hit.plist");
        Particle(COMBIN_LONG, "Effect/spark.plist");
        // The fixture itself is the key of this update, and TearDown passes the same pointer to
        // unscheduleUpdate.
        testsupport::TickManagersEachFrame(this);
    }

    void TearDown() override
    {
        // Goes first, while the director still exists, so that no later frame ticks managers that
        // are already destroyed.
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        CGameLogicMgr::DestroyInstance();
        BattleTest::TearDown();
        engine::Director::destroyInstance();
        engine::ArmatureDataManager::destroyInstance();
    }

    void BuildStandUI()
    {
        engine::Layout* pRoot = testsupport::BuildBattleSceneRoot(100.0f, true);
        engine::Layout* pStreak = engine::Layout::create();
        pStreak->setTag(1417);
        pRoot->addChild(pStreak);
        engine::Layout* pAnchor = engine::Layout::create();
        pAnchor->setTag(1421);
        pStreak->addChild(pAnchor);
        engine::Layout* pPicture = engine::Layout::create();
        pPicture->setTag(1423);
        pStreak->addChild(pPicture);
        // The stand screen is never handed this text directly; it gets at it through the tree, so
        // the tag and the parent must be in place before InitUI receives the root.
        m_pComboValue = engine::Text::create();
        m_pComboValue->setTag(1424);
        pStreak->addChild(m_pComboValue);
        m_pScene->addChild(pRoot);
        m_pStand = new CStandUI();
        m_pStand->InitUI(pRoot);
        CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, m_pStand);
    }

    // The record of the id, made when missing (a table keeps the first record of an id).
    template <class T>
    T* Row(ETable eTable, int nId)
    {
        // The table is tested before the record, so an id in a table that does not exist yet also
        // ends in AddRecord. Reusing a found record lets a test loop call PerfectSkill or
        // PerfectRow again and really change the values.
        T* pRow = CTableDataMgr::m_pInstance->GetTable(eTable) != nullptr
                      ? CTableDataMgr::m_pInstance->GetData<T>(eTable, nId)
                      : nullptr;
        return pRow != nullptr ? pRow : AddRecord<T>(eTable, nId);
    }

    void Particle(int nId, const std::string& strFile)
    {
        CEffectCombin* pRow = AddRecord<CEffectCombin>(TABLE_EFFECT_COMBIN, nId);
        CEffectCombin::SEffect part;
        part.strFile = strFile;
        part.fScale = 1.0f;
        pRow->PushEffect(part);
    }

    // Advances one frame and then compares the eleven bars with their last sample. Time moves on
    // before the director steps, so a change made in the first frame after MarkStart is stamped
    // 1/60 s, not 0.
    void Step()
    {
        m_fNow += FRAME;
        engine::Director::getInstance()->step(FRAME);
        for (int nPos = 1; nPos <= 11; ++nPos)
        {
            const int nPercent = m_pStand->GetBloodPercent(nPos);
            // A position not sampled before reads as 0 here, so without MarkStart a bar already at
            // 90 would be recorded as a change in the first step.
            if (m_mapLastBar[nPos] != nPercent)
                m_mapBarSteps[nPos].push_back({m_fNow - m_fStart, nPercent});
            m_mapLastBar[nPos] = nPercent;
        }
    }
    // Runs whole frames until the end time is reached, so it may overshoot by up to about one
    // frame.
    void RunFor(float fSeconds)
    {
        const float fEnd = m_fNow + fSeconds;
        while (m_fNow < fEnd)
            Step();
    }
    // Takes the current bars as the baseline and the current time as zero for the recorded
    // changes. It keeps the changes recorded earlier, so a test that loops must clear
    // m_mapBarSteps itself.
    void MarkStart()
    {
        for (int nPos = 1; nPos <= 11; ++nPos)
            m_mapLastBar[nPos] = m_pStand->GetBloodPercent(nPos);
        m_fStart = m_fNow;
    }

    CCardBufEffMgr& Icons() { return *CGameLogicMgr::m_pInstance->GetCardBufEffMgr(); }
    CConAnswerBuffMgr& Combo() { return *CGameLogicMgr::m_pInstance->GetConAnswerBuffMgr(); }
    CCardTalentEffMgr& Talents() { return *CGameLogicMgr::m_pInstance->GetCardTalentEffMgr(); }
    CPerAnswerCardEffectMgr& Perfect() { return *CGameLogicMgr::m_pInstance->GetPerAnswerCardEffectMgr(); }
    CEventMgr& Events() { return *CGameLogicMgr::m_pInstance->GetEventMgr(); }

    // A buff whose icon is the long effect at bind point 2.
    CBufferParam* IconBuff(int nId, int nState = 0)
    {
        // A state of 2 marks the buffs that the immune-icon test expects to go together; 0 is an
        // ordinary one.
        CBufferParam* pBuff = AddBuff(nId, 3, nState);
        pBuff->SetEffect(COMBIN_LONG);
        pBuff->SetEffectPoint(2);
        return pBuff;
    }
    // Lists the ids in stored order. A position without an entry and one whose entry is empty both
    // give an empty list.
    std::vector<int> IconBuffs(int nPos) const
    {
        std::vector<int> vIds;
        if (const SCardBufEff* pCard = CGameLogicMgr::m_pInstance->GetCardBufEffMgr()->FindCardBufEff(nPos))
            for (const SBufEffInfo& info : pCard->vBufEff)
                vIds.push_back(info.nBuffId);
        return vIds;
    }

    // A live hero whose perfect-answer skill is PERFECT_SKILL with the perfect row.
    CCardData* PerfectHero(int nPos, int nElement)
    {
        // The card id follows the position (position 3 uses 103), so heroes do not share a card
        // record. PutHero must come first, because the record lookup after it is dereferenced
        // without a check.
        CCardData* pCard = PutHero(nPos, 100 + nPos, 1000.0f, 10.0f, nElement);
        CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, 100 + nPos)
            ->SetPerfectAnswer1(PERFECT_SKILL);
        Flow().AddPlayerLiveState(nPos);
        return pCard;
    }
    // fHitGap is the time between the hits of one use: 0.25 with three hits puts them at 0, 0.25
    // and 0.5 s after the first. Without the row the skill's effect id is written as 0, which also
    // resets a value from an earlier call.
    CSkillParam* PerfectSkill(float fHitGap = 0.0f, bool bWithRow = true)
    {
        CSkillParam* pSkill = Row<CSkillParam>(TABLE_SKILL, PERFECT_SKILL);
        pSkill->SetDoubleHitTime(fHitGap);
        pSkill->SetPerfectEffect(bWithRow ? PERFECT_ROW : 0);
        return pSkill;
    }
    // nPrepare is an effect combination id, or 0 in the tests that start the attack directly.
    // Fields a caller sets on the returned record, such as the show or hit effect, stay there on
    // the next call.
    CPerAnswerEffectEx* PerfectRow(int nPrepare, float fHitTrigger = 0.0f)
    {
        CPerAnswerEffectEx* pRow = Row<CPerAnswerEffectEx>(TABLE_PER_ANSWER_EFFECT_EX, PERFECT_ROW);
        pRow->SetEffectPrepare(nPrepare);
        pRow->SetPreparePoint(2);
        pRow->SetHitTrigger(fHitTrigger);
        return pRow;
    }
    // A card-bound hit point.
    void CardBindPoint(int nId)
    {
        CBindPos* pPos = Row<CBindPos>(TABLE_BIND_POS, nId);
        pPos->SetType(CBindPos::BIND_TYPE_CARD);
        // Both directions get the same point, so the side that attacks makes no difference.
        pPos->SetUpToDown(engine::Vec2(0.5f, 0.5f));
        pPos->SetDownToUp(engine::Vec2(0.5f, 0.5f));
    }
    // A pending perfect-answer use of one damage element.
    CBattleData* PerfectUse(int nCaster, const std::vector<int>& vTargets, int nValue, float fShare,
                            int nHits = 1)
    {
        CBattleData* pData = Flow().CreateBattleData(PERFECT_SKILL);
        pData->m_nCasterPos = nCaster;
        pData->m_nHitNums = nHits;
        SAttackEffect* pEffect = pData->CreateSubEffect(0);
        pEffect->nType = 1;
        pEffect->vTargets = vTargets;
        // The value, share and death lists run parallel to vTargets, one entry per target. The
        // share is what the target has left after the last hit, not what it loses: 0.3 ends the
        // bar at 30.
        pEffect->vValues.assign(vTargets.size(), nValue);
        pEffect->vHpShares.assign(vTargets.size(), fShare);
        pEffect->vDied.assign(vTargets.size(), false);
        return pData;
    }
    // Collects the labels lying directly in the special effects layer, including those still
    // waiting hidden for their start.
    std::vector<engine::TextBMFont*> Words() const
    {
        std::vector<engine::TextBMFont*> vWords;
        for (engine::Node* pChild : m_pStand->GetSpecialEffects()->getChildren())
            if (auto* pLabel = dynamic_cast<engine::TextBMFont*>(pChild))
                vWords.push_back(pLabel);
        return vWords;
    }

    engine::Scene* m_pScene = nullptr;
    CStandUI* m_pStand = nullptr;
    CAnswerRecorder* m_pAnswer = nullptr;
    engine::Text* m_pComboValue = nullptr;
    // Simulated seconds since the fixture was built; m_fStart is the moment MarkStart was last
    // called.
    float m_fNow = 0.0f;
    float m_fStart = 0.0f;
    std::map<int, int> m_mapLastBar;
    // Per position, the bar changes as seconds since MarkStart and the new percentage.
    std::map<int, std::vector<std::pair<float, int>>> m_mapBarSteps;
};

} // namespace

// --- buff icons

TEST_F(FightEffectsTest, IconsFollowTheirLiveCardOncePerBuff)
{
    IconBuff(31);
    AddBuff(32, 3); // no icon effect
    Flow().AddMobLiveState(8);

    // Position 9 has no live state, so the icon is refused and no entry appears for it.
    EXPECT_FALSE(Icons().AddBufEff(9, 31, 0.0f));
    EXPECT_TRUE(Icons().AddBufEff(8, 31, 0.5f));
    // A repeated buff is reported as success but adds no second icon, and the first keeps its
    // delay: 0.5 is still found below, not 0.
    EXPECT_TRUE(Icons().AddBufEff(8, 31, 0.0f));
    // A buff without an icon effect also returns true, yet leaves nothing in the list.
    EXPECT_TRUE(Icons().AddBufEff(8, 32, 0.0f));
    EXPECT_EQ(std::vector<int>{31}, IconBuffs(8));
    EXPECT_TRUE(IconBuffs(9).empty());

    // Kept now because the entry that holds the id goes away with DelBufEff.
    const int nId = Icons().FindCardBufEff(8)->vBufEff[0].nEffectId;
    auto* pIcon = dynamic_cast<CEffectCombinFollowEvent*>(Events().FindEvent(nId));
    ASSERT_NE(nullptr, pIcon);
    EXPECT_EQ(m_pStand->GetCardPanel(8), pIcon->GetFollow());
    EXPECT_FLOAT_EQ(0.5f, pIcon->GetDelay());

    Icons().DelBufEff(8, 31);
    // One frame passes before the event is looked up, so it may leave on the manager's next tick.
    Step();
    EXPECT_TRUE(IconBuffs(8).empty());
    EXPECT_EQ(nullptr, Events().FindEvent(nId));
}

// Buffs 41, 43 and 44 have state 2 and 42 has state 0. Deleting 43 takes 41 and 44 with it, while
// 42 stays. Adding 41 again appends it, hence the order 42, 41.
TEST_F(FightEffectsTest, ImmuneControlIconTakesTheCardsOtherImmuneIconsAlong)
{
    IconBuff(41, 2);
    IconBuff(42, 0);
    IconBuff(43, 2);
    IconBuff(44, 2);
    Flow().AddPlayerLiveState(2);
    for (int nBuff : {41, 42, 43, 44})
        Icons().AddBufEff(2, nBuff, 0.0f);

    Icons().DelBufEff(2, 43);
    EXPECT_EQ(std::vector<int>{42}, IconBuffs(2));

    Icons().AddBufEff(2, 41, 0.0f);
    EXPECT_EQ((std::vector<int>{42, 41}), IconBuffs(2));
    Icons().DelAllBufEff();
    EXPECT_TRUE(Icons().GetCardBufEffs().empty());
}

TEST_F(FightEffectsTest, IconsOfBuffsThatRanOutGoWhenTheExchangeEnds)
{
    IconBuff(33);
    IconBuff(34);
    Flow().AddMobLiveState(9);
    Icons().AddBufEff(9, 33, 0.0f);
    Icons().AddBufEff(9, 34, 0.0f);
    Flow().CreateDelBufferInfo(9)->vBuffIds = {33, 34};
    // A skill gave 34 back in the same exchange: its icon stays.
    Flow().EraseDelBufferInfo(9, 34);
    // No use is queued, so the exchange ends inside this call, and what is left of the delete
    // list, {33}, is applied to the icons.
    Flow().StartBattle();
    EXPECT_EQ(1, Flow().GetFinishedExchangeCount());
    EXPECT_EQ(std::vector<int>{34}, IconBuffs(9));
}

// --- combo buff

TEST_F(FightEffectsTest, ComboRowsGiveTheHitMultiplierAndOneBuffOnTheFightCards)
{
    // The streak count picks a row by id: 150 takes row 100 with its three hits, not row 99, while
    // 7 lies below both rows and falls back to a single hit.
    CConAnswerBuf* pRow = AddRecord<CConAnswerBuf>(TABLE_CON_ANSWER_BUF, 100);
    pRow->SetBuff(51);
    pRow->SetEffect(COMBIN_LONG);
    pRow->SetFightCombo(3);
    CConAnswerBuf* pSame = AddRecord<CConAnswerBuf>(TABLE_CON_ANSWER_BUF, 99);
    pSame->SetBuff(51);
    pSame->SetEffect(COMBIN_SHORT);
    // The amount is in thousandths: 150 is shown as 15%.
    AddBuff(51, 0, 0, {1, 150});
    EXPECT_EQ(3, Combo().GetDoubleHitNums(150));
    EXPECT_EQ(1, Combo().GetDoubleHitNums(7));

    CCardData* pLive = PutHero(1, 101, 100.0f, 10.0f, 1);
    CCardData* pDead = PutHero(2, 102, 100.0f, 10.0f, 1);
    Flow().AddPlayerLiveState(1);
    // An owned card with the same card id as the live hero, placed in the queue at the same
    // position. The buff belongs on the fight's own card, so this one must stay without it.
    CCardData owned;
    owned.SetCardItemID(101);
    Player().GetBattleQueue()->SetBattleCardParam(1, &owned);

    Combo().AddBuff(7); // no row: nothing changes
    EXPECT_EQ(0, Combo().GetCurBuff());
    Combo().AddBuff(150);
    EXPECT_EQ(51, Combo().GetCurBuff());
    ASSERT_EQ(1u, pLive->GetBattleParam().GetBufferList().size());
    EXPECT_TRUE(pDead->GetBattleParam().GetBufferList().empty());
    EXPECT_TRUE(owned.GetBattleParam().GetBufferList().empty());
    EXPECT_EQ("15%", m_pComboValue->getString());
    const int nEffect = m_pStand->GetConAnswerEffectId();
    EXPECT_NE(0, nEffect);

    // The same buff again neither replays the effect nor adds twice.
    Combo().AddBuff(99);
    EXPECT_EQ(nEffect, m_pStand->GetConAnswerEffectId());
    EXPECT_EQ(1u, pLive->GetBattleParam().GetBufferList().size());

    Combo().DelCurBuff();
    EXPECT_EQ(0, Combo().GetCurBuff());
    EXPECT_TRUE(pLive->GetBattleParam().GetBufferList().empty());
    EXPECT_EQ(0, m_pStand->GetConAnswerEffectId());
    EXPECT_FALSE(m_pComboValue->isVisible());
    // The queue was given the address of the local card, so it is emptied before that card goes
    // out of scope.
    Player().GetBattleQueue()->ClearBattleQueue();
}

// --- talents

TEST_F(FightEffectsTest, TalentBonusesAreUndoneByExactlyWhatWasAdded)
{
    CInbornSkillParam* pTalent = AddRecord<CInbornSkillParam>(TABLE_INBORN_SKILL, 77);
    pTalent->SetActive(true);
    pTalent->SetPropID({CCardData::PROP_ATTACK});
    // The last argument chooses the kind of bonus: 2 is a ratio of the current value, 1 a flat
    // amount. With attack 100, attribute 4 gives 110, and a second add works on the raised value,
    // 110 x 1.1 = 121. Attribute 5 gives 100 + 7 = 107.
    pTalent->SetSelectRatioParam(4, 0.1f, 2);
    pTalent->SetSelectRatioParam(5, 7.0f, 1);

    struct SCase
    {
        std::vector<int> vAdds; // select attributes added before one undo
        float fAfterAdds;
        bool bDiesBeforeUndo;
    };
    // Attack 100, of which 20 is dynamic.
    const SCase cases[] = {
        {{4}, 110.0f, false}, {{4, 4}, 121.0f, false}, // a second add before the undo keeps the first
        {{5}, 107.0f, false}, {{4}, 110.0f, true},     // a card that died is undone all the same
        {{3}, 100.0f, false},                          // no ratio for the bead
    };
    for (const SCase& c : cases)
    {
        CardRecord(101, 101, CCardParam::CARD_KIND_HERO, 500.0f, 80.0f, 1)->SetTalentSkill(77);
        CCardData* pCard = PutHero(1, 101, 500.0f, 80.0f, 1);
        // The card's 80 plus this 20 makes the 100 the cases start from. An undo that wiped the
        // dynamic part instead of taking back the talent's share would end at 80.
        pCard->AddDynamicProperty(CCardData::PROP_ATTACK, 20.0f);
        Flow().AddPlayerLiveState(1);
        for (int nAttr : c.vAdds)
            Talents().AddTalentSkillProp(nAttr);
        EXPECT_FLOAT_EQ(c.fAfterAdds, pCard->GetPropertyValue(CCardData::PROP_ATTACK)) << c.fAfterAdds;
        if (c.bDiesBeforeUndo)
        {
            // Both the HP and the live entry go, so an undo that walked just the live positions
            // would leave the attack at 110.
            pCard->GetBattleParam().m_nHp = 0;
            Flow().DeletePlayerLiveState(1);
        }
        Talents().DelTalentSkillProp();
        EXPECT_FLOAT_EQ(100.0f, pCard->GetPropertyValue(CCardData::PROP_ATTACK)) << c.fAfterAdds;
        EXPECT_EQ(0, Talents().GetSelectAttr());
    }
}

// The test never calls the undo itself: the bonus (80 + 5 = 85) and the looping check on the
// effect must be cleared by the flow when the exchange finishes.
TEST_F(FightEffectsTest, TalentBonusesAndEffectsEndWithTheExchangesAttacks)
{
    CInbornSkillParam* pTalent = AddRecord<CInbornSkillParam>(TABLE_INBORN_SKILL, 78);
    pTalent->SetActive(true);
    pTalent->SetPropID({CCardData::PROP_ATTACK});
    pTalent->SetSelectRatioParam(1, 5.0f, 1);
    pTalent->SetEffect(COMBIN_LONG);
    CardRecord(101, 101, CCardParam::CARD_KIND_HERO, 500.0f, 80.0f, 1)->SetTalentSkill(78);
    CCardData* pCard = PutHero(1, 101, 500.0f, 80.0f, 1);
    Flow().AddPlayerLiveState(1);
    Flow().AddMobLiveState(7);
    Talents().AddTalentSkillEffect(1);
    Talents().AddTalentSkillProp(1);
    ASSERT_NE(nullptr, Talents().FindEffect(1));
    EXPECT_FLOAT_EQ(85.0f, pCard->GetPropertyValue(CCardData::PROP_ATTACK));

    // A use whose skill has no record is not staged, but its event still ends the exchange.
    Flow().CreateBattleData(999)->m_nCasterPos = 1;
    Flow().StartBattle();
    RunFor(0.2f);
    EXPECT_EQ(1, Flow().GetFinishedExchangeCount());
    EXPECT_FLOAT_EQ(80.0f, pCard->GetPropertyValue(CCardData::PROP_ATTACK));
    EXPECT_EQ(nullptr, Talents().FindEffect(1));
}

// --- perfect-answer effects and attacks

TEST_F(FightEffectsTest, PerfectEffectsSkipStunnedAndUncoveredHeroes)
{
    PerfectSkill();
    PerfectRow(COMBIN_SHORT);
    PerfectHero(1, 1);
    CCardData* pStunned = PerfectHero(2, 2);
    PerfectHero(3, 3);
    PerfectHero(4, 2); // water is not in class 4
    PerfectHero(5, 1);
    Flow().DeletePlayerLiveState(5);
    for (int nPos : {1, 2, 3})
        PerfectUse(nPos, {7}, 10, 0.5f);
    Perfect().AddHaveDizzinessCard(pStunned);

    // Class 5 covers fire and water.
    EXPECT_TRUE(Perfect().AddAll(5, 0.3f));
    // The expected map shows whom the class takes: positions 1 and 3, with elements 1 and 3.
    // Position 2 is stunned, 4 has element 2, and 5 is no longer live.
    std::map<int, float> mapDelays;
    for (const auto& entry : Perfect().GetInfos())
    {
        auto* pPrepare = dynamic_cast<CWaitEffect*>(Events().FindEvent(entry.second.nPrepareEffectId));
        ASSERT_NE(nullptr, pPrepare);
        mapDelays[entry.first] = pPrepare->GetDelay();
    }
    // Started heroes follow each other by 0.4 s after the given delay: 0.3, then 0.7. The skipped
    // position 2 uses up no slot, or position 3 would start at 1.1.
    EXPECT_EQ((std::map<int, float>{{1, 0.3f}, {3, 0.3f + 0.4f}}), mapDelays);
    std::vector<float> vAttackDelays;
    for (CFightEventBase* pEvent : Flow().GetPerfectEvents())
        vAttackDelays.push_back(static_cast<CPerfectAnwserAttackEvent*>(pEvent)->GetStartDelay());
    // Each started attack has the same delay as its hero's prepare effect, so the two stay in
    // step.
    EXPECT_EQ((std::vector<float>{0.3f, 0.3f + 0.4f}), vAttackDelays);
}

TEST_F(FightEffectsTest, TheEndOfAPrepareEffectShowsTheCardsShowEffectWithItsSound)
{
    SoundParam* pSound = AddRecord<SoundParam>(TABLE_SOUND, CPerAnswerCardEffectMgr::PERFECT_SOUND);
    pSound->SetFile("Sound/perfect.wav");
    pSound->SetType(2);
    PerfectSkill();
    PerfectRow(COMBIN_SHORT)->SetEffect(COMBIN_LONG);
    PerfectHero(1, 1);
    // Clears the recorded calls, so the list checked below holds just the sounds played from here
    // on.
    engine::AudioEngine::getInstance()->clearCalls();
    ASSERT_TRUE(Perfect().AddPerAnswerEffect(1, 0.0f));
    // Long enough for the 0.6 s prepare effect to end, and short enough for the 2 s show effect
    // that follows to be still running.
    RunFor(0.8f);

    const SPerAnswerEffectInfo* pInfo = Perfect().FindInfo(1);
    ASSERT_NE(nullptr, pInfo);
    EXPECT_EQ(0, pInfo->nPrepareEffectId);
    CEffectCombinFollowEvent* pShow = CCardBufEffMgr::FindCardEffect(pInfo->nShowEffectId);
    ASSERT_NE(nullptr, pShow);
    EXPECT_EQ(m_pStand->GetCardPanel(1), pShow->GetFollow());
    std::vector<std::string> vPlayed;
    for (const engine::AudioEngine::Call& call : engine::AudioEngine::getInstance()->getCalls())
        vPlayed.push_back(call.strOp + " " + call.strFile);
    EXPECT_EQ(std::vector<std::string>{"playEffect Sound/perfect.wav"}, vPlayed);

    // Copied first, because StopAll empties the infos that pInfo points into.
    const int nShow = pInfo->nShowEffectId;
    Perfect().StopAll();
    Step();
    EXPECT_TRUE(Perfect().GetInfos().empty());
    EXPECT_EQ(nullptr, CCardBufEffMgr::FindCardEffect(nShow));
}

// The hand-over comes once, when both the prepare effects and the attacks have ended,
// whichever ends last.
TEST_F(FightEffectsTest, APerfectAnswerHandsOverOnceWhenEverythingEnded)
{
    struct SCase
    {
        int nPrepare;
        float fHitGap;   // three hits: the attack lasts about 2 x gap
        float fHandOver; // about when it comes
    };
    // The expected time is the longer of the prepare effect and the attack: max(2.0, 2 x 0.1) =
    // 2.0 in the first case and max(0.6, 2 x 0.6) = 1.2 in the second.
    const SCase cases[] = {
        {COMBIN_LONG, 0.1f, 2.0f},  // the prepare effect ends last
        {COMBIN_SHORT, 0.6f, 1.2f}, // the attack ends last
    };
    CardBindPoint(2);
    for (const SCase& c : cases)
    {
        PerfectSkill(c.fHitGap);
        PerfectRow(c.nPrepare);
        PerfectHero(1, 1);
        PerfectUse(1, {7}, 30, 0.5f, 3);
        // A second use of the same caster is staged too.
        PerfectUse(1, {8}, 30, 0.5f, 3);
        m_pAnswer->m_nContinues = 0;
        // Begins a new answer, so the hand-over that comes once per answer can come again in the
        // second case.
        Flow().ClearPerfectEvent();
        MarkStart();

        ASSERT_TRUE(Perfect().AddAll(7, 0.0f));
        EXPECT_EQ(2u, Flow().GetPerfectEvents().size());
        float fHandOver = -1.0f;
        // 240 frames are 4 s, twice the longest case, so a second hand-over would still be
        // counted. The time is taken from the first one alone.
        for (int i = 0; i < 240; ++i)
        {
            Step();
            if (fHandOver < 0.0f && m_pAnswer->m_nContinues > 0)
                fHandOver = m_fNow - m_fStart;
        }
        EXPECT_EQ(1, m_pAnswer->m_nContinues) << c.nPrepare;
        EXPECT_NEAR(c.fHandOver, fHandOver, 0.1f) << c.nPrepare;
        EXPECT_TRUE(Flow().GetPerfectEvents().empty());
        EXPECT_TRUE(Flow().GetBattleDataList().empty());
        EXPECT_TRUE(Perfect().AllPrepareEffectEnd());
    }
}

TEST_F(FightEffectsTest, AnAnswerThatStartsNothingHandsOverAtOnceAndOnlyOnce)
{
    PerfectSkill();
    PerfectRow(COMBIN_SHORT);
    Flow().ClearPerfectEvent();
    // No hero has been placed, so both calls start nothing and return false, yet together they
    // give one hand-over, not two.
    EXPECT_FALSE(Perfect().AddAll(7, 0.0f));
    EXPECT_FALSE(Perfect().AddMonsterAll(7, 0.0f));
    EXPECT_EQ(1, m_pAnswer->m_nContinues);

    // The next answer hands over again; a forced clear of its attacks does not.
    Flow().ClearPerfectEvent();
    PerfectHero(1, 1);
    PerfectUse(1, {7}, 10, 0.5f);
    EXPECT_TRUE(Perfect().AddAll(7, 0.0f));
    Flow().ClearPerfectEvent();
    Perfect().StopAll();
    // Runs past the 0.6 s the prepare effect would have taken. The count stays at the 1 from the
    // first answer, so the cleared attack handed nothing over.
    RunFor(1.0f);
    EXPECT_EQ(1, m_pAnswer->m_nContinues);
    EXPECT_TRUE(Flow().GetPerfectEvents().empty());
}

TEST_F(FightEffectsTest, PerfectWordsAndHitsStartAtTheTruncatedTriggerPlusTheDelay)
{
    CardBindPoint(3);
    struct SCase
    {
        float fTrigger;
        float fDelay;
        float fFirst;
    };
    for (const SCase& c : {SCase{0.8f, 0.2f, 0.2f}, SCase{1.5f, 0.2f, 1.2f}})
    {
        PerfectSkill(0.0f);
        PerfectRow(0, c.fTrigger)->SetHitEffect(COMBIN_SHORT);
        Row<CPerAnswerEffectEx>(TABLE_PER_ANSWER_EFFECT_EX, PERFECT_ROW)->SetHitPos(3);
        Flow().AddMobLiveState(8);
        // The previous round leaves the bar at 50, and a share of 0.5 would then not move it, so
        // it is filled again for each round.
        m_pStand->SetBlood(100, 8, false);
        PerfectUse(1, {8}, 10, 0.5f);
        // Drops the previous round's changes; the check below reads the front entry as this
        // round's first hit.
        m_mapBarSteps.clear();
        MarkStart();
        Flow().StartPerfectAnswerBattle(1, c.fDelay);
        auto* pEvent = static_cast<CPerfectAnwserAttackEvent*>(Flow().GetPerfectEvents().front());
        Step();
        // A word, a card-bound hit and the wait of its sound are running.
        EXPECT_EQ(3u, pEvent->GetRunningEffects().size());
        EXPECT_EQ(8, pEvent->GetLastHitTarget());
        int nHits = 0;
        for (int nId : pEvent->GetRunningEffects())
            if (auto* pHit = dynamic_cast<CEffectCombinEvent*>(Events().FindEvent(nId)))
            {
                ++nHits;
                EXPECT_FLOAT_EQ(c.fFirst, pHit->GetDelay()) << c.fTrigger;
            }
        EXPECT_EQ(1, nHits) << c.fTrigger;
        // The 0.8 s after the first hit outlasts the 0.6 s hit effect, so the attack has ended
        // when the event list is checked.
        RunFor(c.fFirst + 0.8f);
        ASSERT_FALSE(m_mapBarSteps[8].empty()) << c.fTrigger;
        EXPECT_NEAR(c.fFirst, m_mapBarSteps[8].front().first, FRAME_SLACK) << c.fTrigger;
        EXPECT_TRUE(Flow().GetPerfectEvents().empty());
    }
}

TEST_F(FightEffectsTest, ThreeHitsStepTheBarAndHeroWordsAreScaled)
{
    // Words wait hidden for their start; without a style row they end as they start.
    const float fDelay = 0.5f;
    PerfectSkill(0.25f);
    PerfectRow(0);
    Flow().AddMobLiveState(7);
    // From 90 down to the share of 0.3 is 60 percent points, so three hits take 20 each: 70, 50
    // and 30.
    m_pStand->SetBlood(90, 7, false);
    PerfectUse(1, {7}, 100, 0.3f, 3);
    MarkStart();
    Flow().StartPerfectAnswerBattle(1, fDelay);
    Step();
    std::vector<std::string> vTexts;
    for (engine::TextBMFont* pWord : Words())
    {
        vTexts.push_back(pWord->getString());
        EXPECT_FLOAT_EQ(1.0f, pWord->getScale());
    }
    // The words for all three hits exist from the first frame on, long before their hits land.
    // Each shows a third of the 100 damage, cut to a whole number.
    EXPECT_EQ(std::vector<std::string>(3, "-33"), vTexts);
    RunFor(1.5f);
    const auto& vSteps = m_mapBarSteps[7];
    ASSERT_EQ(3u, vSteps.size());
    const int vPercents[] = {70, 50, 30};
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(vPercents[i], vSteps[i].second) << i;
        // Hits are due at 0.5, 0.75 and 1.0 s: the start delay plus the gap for each earlier hit.
        EXPECT_NEAR(fDelay + 0.25f * static_cast<float>(i), vSteps[i].first, FRAME_SLACK) << i;
    }
    EXPECT_TRUE(Flow().GetPerfectEvents().empty());

    // Words over a hero are scaled, whoever casts.
    for (int nCaster : {7, 2})
    {
        PerfectUse(nCaster, {1}, 5, 0.9f);
        Flow().StartPerfectAnswerBattle(nCaster, fDelay);
        Step();
        const std::vector<engine::TextBMFont*> vWords = Words();
        ASSERT_EQ(1u, vWords.size()) << nCaster;
        EXPECT_FLOAT_EQ(1.5f, vWords[0]->getScale()) << nCaster;
        // Lets this round's word disappear, since the next caster's round expects to find exactly
        // one.
        RunFor(1.0f);
    }
}

TEST_F(FightEffectsTest, ABuffOnlyPerfectSkillWithoutItsRowEnds)
{
    PerfectSkill(0.0f, false);
    IconBuff(61);
    // Position 2 must be live, or the buff icon would be refused.
    Flow().AddPlayerLiveState(2);
    CBattleData* pData = Flow().CreateBattleData(PERFECT_SKILL);
    pData->m_nCasterPos = 1;
    SAttackEffect* pEffect = pData->CreateSubEffect(0);
    // Type 3 brings buff ids in vBuffs, where the damage effects built by PerfectUse have type 1
    // with values and shares.
    pEffect->nType = 3;
    pEffect->vTargets = {2};
    pEffect->vBuffs = {61};
    // A use without any effect is dropped, not staged.
    Flow().CreateBattleData(PERFECT_SKILL)->m_nCasterPos = 1;

    Flow().StartPerfectAnswerBattle(1, 0.4f);
    EXPECT_EQ(1u, Flow().GetPerfectEvents().size());
    EXPECT_EQ(1u, Flow().GetBattleDataList().size());
    // Two frames are enough for the attack to end although its delay is 0.4 s: with no hits or
    // effects it has nothing to wait for.
    Step();
    Step();
    EXPECT_TRUE(Flow().GetPerfectEvents().empty());
    EXPECT_TRUE(Flow().GetBattleDataList().empty());
    ASSERT_EQ(std::vector<int>{61}, IconBuffs(2));
    auto* pIcon =
        dynamic_cast<CWaitEffect*>(Events().FindEvent(Icons().FindCardBufEff(2)->vBufEff[0].nEffectId));
    ASSERT_NE(nullptr, pIcon);
    // The delay is handed on to the icon, which still waits for its start after the attack that
    // gave it has gone.
    EXPECT_FLOAT_EQ(0.4f, pIcon->GetDelay());
}
