/*
 * Checks what the battle scene shows while time is advanced by hand: health bars, anger marks, the
 * hurt total, skill counters, streak and combo texts, monster markers and idle bobbing. The
 * fixture loads the scene's layout, hands it to the stand UI and registers that UI with the UI
 * manager; several cases take it out again to see how the managers behave without a scene. A case
 * fills the tables, calls the UI or a battle manager, steps the director, then reads widgets back
 * by tag or events by id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/BattleFixture.h"
#include "support/BattleSceneFixture.h"

#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayoutReader.h"
#include "engine/LoadingBar.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"
#include "engine/Widget.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/EffectCombinFollowEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/UIManager.h"
#include "battle/BattleCardMgr.h"
#include "battle/CardActionMgr.h"
#include "battle/ClientBattleCache.h"
#include "battle/FlyWordEffectCombin.h"
#include "battle/LeisureActionMgr.h"
#include "battle/LeisureActionSimu.h"
#include "battle/MobAtkReviseEffectMgr.h"
#include "battle/MobParam.h"
#include "battle/MobPriorSelEffMgr.h"
#include "tables/ActionData.h"
#include "tables/ConfigInfo.h"
#include "tables/EffectCombin.h"
#include "tables/FlyWord.h"
#include "tables/TextConfig.h"

namespace
{

// The step length for RunFor, in seconds; the bobbing case also measures its tolerance in it.
const float FRAME = 1.0f / 60.0f;
// Ids of config rows, whose values are stored as strings. This one holds the seconds a health bar
// takes to ease to its target.
const int CONFIG_BLOOD_EASE = 139;
const int CONFIG_BLINK = 141;
// The two attack thresholds. They are set independently, so the high one can be below the low one,
// which the marker case tries.
const int CONFIG_REVISE_LOW = 142;
const int CONFIG_REVISE_HIGH = 143;
const int CONFIG_HURT_TIME = 222;

// The battle scene built from its own layout over a running director, the player's fight
// over tables the test fills, the managers ticking after each frame's actions.
class BattleSceneMarksTest : public testsupport::BattleSceneTest
{
protected:
    // The base goes first because m_pScene comes from it. The stand UI is registered after InitUI,
    // so a manager that finds it through the UI manager gets one that already has its widgets. A
    // failed load ends SetUp at the ASSERT, and the test body does not run.
    void SetUp() override
    {
        BattleSceneTest::SetUp();
        CUIManager::m_pInstance = new CUIManager();
        m_pRoot = engine::LayoutReader::widgetFromJsonFile("UI/StandUI.ExportJson");
        ASSERT_NE(nullptr, m_pRoot);
        m_pScene->addChild(m_pRoot);
        m_pStand = new CStandUI();
        m_pStand->InitUI(m_pRoot);
        CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, m_pStand);
    }

    // A table keeps the first record of an id: a value set again changes that record.
    void SetConfig(int nId, const std::string& strValue)
    {
        // The table is looked up before the row, so the first value set takes the AddRecord path
        // even when no config table exists yet.
        CConfigInfo* pRow = CTableDataMgr::m_pInstance->GetTable(TABLE_CONFIG) != nullptr
                                ? CTableDataMgr::m_pInstance->GetData<CConfigInfo>(TABLE_CONFIG, nId)
                                : nullptr;
        (pRow != nullptr ? pRow : AddRecord<CConfigInfo>(TABLE_CONFIG, nId))->SetInfo(strValue);
    }
    // Adds a record outright, unlike SetConfig, so a case calls it once per id.
    void SetText(int nId, const std::string& strText)
    {
        AddRecord<CTextConfig>(TABLE_TEXT_CONFIG, nId)->SetText(strText);
    }
    void Step(float dt) { engine::Director::getInstance()->step(dt); }
    // Rounds the time to whole frames. The half-frame margin keeps float drift in t from adding a
    // step: for 0.1 s the limit is about 0.092, so t runs from 0 to 5/60 and six frames are
    // stepped. A time under half a frame steps none.
    void RunFor(float fSeconds)
    {
        for (float t = 0.0f; t < fSeconds - FRAME * 0.5f; t += FRAME)
            Step(FRAME);
    }
    CEventMgr* Events() { return CGameLogicMgr::m_pInstance->GetEventMgr(); }
    // Searches from the layout's root, so it suits tags that occur once in the scene. Controls
    // that repeat per slot need PanelChild.
    engine::Widget* Find(int nTag) { return engine::Widget::seekWidgetByTag(m_pRoot, nTag); }
    // Looks inside one slot's panel, because panels share child tags: slots 7, 8 and 9 are asked
    // for the same round text. The slot must have a panel, as the result of GetCardPanel is used
    // at once.
    engine::Widget* PanelChild(int nPos, int nTag)
    {
        return m_pStand->GetCardPanel(nPos)->getWidgetChildByTag(nTag);
    }
    // A one-part effect combination whose armature loops until it is stopped.
    void LoopingCombin(int nId)
    {
        CEffectCombin::SEffect part;
        part.nType = 1;
        part.strFile = "Effect/marker/marker.ExportJson";
        part.fScale = 1.0f;
        AddRecord<CEffectCombin>(TABLE_EFFECT_COMBIN, nId)->PushEffect(part);
    }
    // Tells which effect combination an event plays. An event that is gone or of another type
    // gives 0, which the marker tables use for "no marker".
    int CombinOf(int nEventId)
    {
        auto* pEffect = dynamic_cast<CEffectCombinFollowEvent*>(Events()->FindEvent(nEventId));
        return pEffect != nullptr ? pEffect->GetCombinId() : 0;
    }

    engine::Widget* m_pRoot = nullptr;
    CStandUI* m_pStand = nullptr;
};

// --- health bars

TEST_F(BattleSceneMarksTest, ABarEasesInStepsOfItsFrameTimesAndLandsOnTheTarget)
{
    // The bar covers 80 to 20, 60 points, in 0.3 s, so a frame of 0.1 s takes 20 points: 60, then
    // 40. The last frame of 0.2 s would take 40 more and reach 0; the bar is held at its target of
    // 20.
    struct SCase
    {
        const char* szEaseTime;
        std::vector<float> vFrames;
        std::vector<int> vShown;
    } cases[] = {
        {"0.3", {0.1f, 0.1f, 0.2f}, {60, 40, 20}},
        {"0", {0.1f, 0.1f, 0.2f}, {60, 40, 20}},   // 0 reads 0.3 s
        {"nan", {0.1f, 0.1f, 0.2f}, {60, 40, 20}}, // so does a time that is no number
        {"-0.3", {0.1f, 0.1f}, {20, 20}},          // a negative time: the target at the first frame
    };
    for (const SCase& c : cases)
    {
        SetConfig(CONFIG_BLOOD_EASE, c.szEaseTime);
        // Set without easing, so each case starts from 80 whatever the one before it left.
        m_pStand->SetBlood(80, 8, false);
        m_pStand->SetBlood(20, 8, true);
        for (size_t i = 0; i < c.vFrames.size(); ++i)
        {
            Step(c.vFrames[i]);
            EXPECT_EQ(c.vShown[i], m_pStand->GetBloodPercent(8)) << c.szEaseTime << " frame " << i;
        }
        // The remaining time is compared exactly: landing sets it to 0 instead of leaving a small
        // rest.
        EXPECT_EQ(0.0f, m_pStand->GetLoadingBarVCRemain(8)) << c.szEaseTime;
    }
    // One entry per bar, however often it eased.
    EXPECT_EQ(1u, m_pStand->GetEasedBars().size());
}

TEST_F(BattleSceneMarksTest, ThePanelCopyOfACardActionKeepsTheStepThatPassedTheTarget)
{
    SetConfig(CONFIG_BLOOD_EASE, "0.3");
    CActionData* pRow = AddRecord<CActionData>(TABLE_ACTION, 7);
    pRow->SetBoneFile("Effect/buff/buff.ExportJson");
    pRow->SetBoneName("glow");
    pRow->SetDefense("play");
    m_pStand->SetBlood(80, 8, false);
    // The 8 is the slot and the 7 is the action row added above, not slot 7.
    ASSERT_NE(nullptr, CGameLogicMgr::m_pInstance->GetCardActionMgr()->AddAction(8, 7, 0.0f, true));
    // The action has to start before the card manager can hand out the bar of its panel copy, so
    // the look-up waits a few frames.
    RunFor(0.1f);
    const std::vector<engine::LoadingBar*> vCopies =
        CGameLogicMgr::m_pInstance->GetBattleCardMgr()->GetLoadingBar(8);
    ASSERT_EQ(1u, vCopies.size());

    m_pStand->SetBlood(20, 8, true);
    const float frames[] = {0.1f, 0.1f, 0.2f};
    const int scene[] = {60, 40, 20};
    // Both bars take the same steps, but the copy is not held at the target: 40 less 40 gives 0,
    // where the scene's bar stops at 20. A change that clamps the step before both bars get it
    // would break this.
    const int copy[] = {60, 40, 0};
    for (int i = 0; i < 3; ++i)
    {
        Step(frames[i]);
        EXPECT_EQ(scene[i], m_pStand->GetBloodPercent(8)) << i;
        EXPECT_EQ(copy[i], static_cast<int>(vCopies[0]->getPercent())) << i;
    }
}

TEST_F(BattleSceneMarksTest, EasingToTheShownValueOrSettingABarAtOnceStopsTheEasing)
{
    SetConfig(CONFIG_BLOOD_EASE, "0.3");
    m_pStand->SetBlood(80, 8, false);
    // The bar already shows 80, so no easing starts and the remaining time stays 0.
    m_pStand->SetBlood(80, 8, true);
    EXPECT_EQ(0.0f, m_pStand->GetLoadingBarVCRemain(8));
    Step(0.1f);
    EXPECT_EQ(80, m_pStand->GetBloodPercent(8));

    m_pStand->SetBlood(20, 8, true);
    EXPECT_FLOAT_EQ(0.3f, m_pStand->GetLoadingBarVCRemain(8));
    Step(0.1f);
    EXPECT_EQ(60, m_pStand->GetBloodPercent(8));
    // Halfway to 20, a value set at once has to cancel the rest of the easing too. Otherwise the
    // next step would pull the bar away from 70.
    m_pStand->SetBlood(70, 8, false);
    EXPECT_EQ(70, m_pStand->GetBloodPercent(8));
    EXPECT_EQ(0.0f, m_pStand->GetLoadingBarVCRemain(8));
    Step(0.1f);
    EXPECT_EQ(70, m_pStand->GetBloodPercent(8));
}

TEST_F(BattleSceneMarksTest, HeroBarsShowTheirHealthAndAFullBarWithoutAMaximum)
{
    CCardData* pWounded = PutHero(1, 101, 200.0f, 10.0f, 1);
    pWounded->GetBattleParam().m_nHp = 51;
    CCardData* pNoMaximum = PutHero(2, 102, 100.0f, 10.0f, 1);
    // A health bonus of -100 % leaves no maximum.
    pNoMaximum->AddDynamicProperty(CCardData::PROP_HP_BONUS, -1000.0f);
    // Makes sure the bonus really removed the maximum, or the full bar expected below would prove
    // nothing. The bonus counts in tenths of a percent, so -1000 is -100 %.
    ASSERT_LE(pNoMaximum->GetPropertyValue(CCardData::PROP_HP), 0.0f);
    // Both bars are emptied first: slot 2 can reach 100 only through the refresh, and slot 3
    // staying at 0 shows that it was skipped.
    m_pStand->SetBlood(0, 2, false);
    m_pStand->SetBlood(0, 3, false);
    m_pStand->RefreshHeroCardsBlood();
    EXPECT_EQ(25, m_pStand->GetBloodPercent(1)); // 25.5, truncated
    EXPECT_EQ(100, m_pStand->GetBloodPercent(2));
    EXPECT_EQ(0, m_pStand->GetBloodPercent(3)) << "a slot without a card is left alone";
}

TEST_F(BattleSceneMarksTest, TheFightEntryFillsTheHeroBarsAndShowsRoundCountersOutsidePvp)
{
    CardRecord(1, 1, CCardParam::CARD_KIND_HERO, 1000.0f, 100.0f, 1);
    CardRecord(900, 0, CCardParam::CARD_KIND_MONSTER, 500.0f, 50.0f, 1)->SetSkill2(40);
    MobParam hero;
    hero.m_nPos = 1;
    hero.m_nCardId = 1;
    hero.m_eType = MobParam::MOB_PLAYER;
    hero.m_nLevel = 1;
    // The fight entry builds its cards from this cache, so the hero, the monster of round 0 and
    // the round count are set before RealEnterFuBen is called.
    Player().GetClientBattleCache()->AddAttackParam(hero);
    Player().GetClientBattleCache()->AppendParam(0, 1, 900);
    Fight().SetRoundCount(1);
    // Kind 1 shows the round counters; 7 and 8 are the player-against-player kinds, which hide
    // them. The hero bar is filled in all three.
    for (int nKind : {1, 7, 8})
    {
        Numbers().SetSlot(CBattleMgr::FIGHT_KIND_SLOT, nKind);
        // Empties the bar again, so the 100 read below comes from this entry and not from the
        // previous pass.
        m_pStand->SetBlood(0, 1, false);
        // The monster a round before left in the fight state.
        PutMonster(1, 900, 500.0f, 50.0f, 1);
        Player().RealEnterFuBen();
        EXPECT_EQ(100, m_pStand->GetBloodPercent(1)) << nKind;
        EXPECT_EQ(nKind == 1, PanelChild(7, CStandUI::TAG_PANEL_ROUND_BG)->isVisible()) << nKind;
    }
}

// --- anger, hurt total, round counters, streak and combo buff

TEST_F(BattleSceneMarksTest, AngerLightsAtMostTheEightMarks)
{
    // Tags of the lit marks and, at the same index, of the places they light. The places stay
    // visible whatever the count.
    const int lit[] = {167, 184, 186, 188, 190, 192, 194, 196};
    const int places[] = {166, 183, 185, 187, 189, 191, 193, 195};
    // With 3, marks 0 to 2 are lit. 9 lights the same eight as 8, and the closing 0 checks that
    // lit marks go dark again.
    for (int nCount : {0, 3, 8, 9, 0})
    {
        m_pStand->ShowAnger(nCount);
        for (int k = 0; k < 8; ++k)
        {
            EXPECT_EQ(k < nCount, Find(lit[k])->isVisible()) << nCount << " mark " << k;
            EXPECT_TRUE(Find(places[k])->isVisible());
        }
    }
}

TEST_F(BattleSceneMarksTest, TheHurtTotalShowsAtLeastOneBesideItsAnchorForItsTime)
{
    SetConfig(CONFIG_HURT_TIME, "0.5");
    engine::Widget* pPanel = Find(CTotalHurtShow::TAG_PANEL);
    engine::Widget* pAnchor = Find(CTotalHurtShow::TAG_VALUE_ANCHOR);
    EXPECT_FALSE(pPanel->isVisible());
    // A total of 0 is shown as "1".
    m_pStand->ShowTotalHurt(7, 0);
    // Fetched after the first show. The second show must write into this same label, which the
    // pointer comparison further down checks.
    engine::TextBMFont* pLabel = m_pStand->GetTotalHurtShow().GetValueLabel();
    ASSERT_NE(nullptr, pLabel);
    EXPECT_EQ("1", pLabel->getString());
    EXPECT_EQ("Font/font_zs.fnt", pLabel->getFntFile());
    // The label sits 55 points left of the anchor's right edge, at the anchor's height.
    EXPECT_FLOAT_EQ(pAnchor->getPositionX() + pAnchor->getContentSize().width - 55.0f,
                    pLabel->getPositionX());
    EXPECT_FLOAT_EQ(pAnchor->getPositionY(), pLabel->getPositionY());
    EXPECT_TRUE(pPanel->isVisible());

    // The second total comes at 0.4 s and restarts the 0.5 s. At 0.85 s the panel is past its
    // first end but still visible; at 0.95 s the second time has run out and it is hidden.
    RunFor(0.4f);
    m_pStand->ShowTotalHurt(7, 345); // a new total shows for the whole time again
    EXPECT_EQ("345", pLabel->getString());
    EXPECT_EQ(pLabel, m_pStand->GetTotalHurtShow().GetValueLabel());
    RunFor(0.45f);
    EXPECT_TRUE(pPanel->isVisible());
    RunFor(0.1f);
    EXPECT_FALSE(pPanel->isVisible());
}

TEST_F(BattleSceneMarksTest, AMonsterOneAnswerFromItsSkillBlinksRedAtTheInterval)
{
    SetConfig(CONFIG_BLINK, "0.5");
    // The text row is a format string; a bare "%d" leaves just the number to compare.
    SetText(CStandUI::TEXT_ACTIVE_SKILL_ROUND, "%d");
    // Monsters are counted from 1 here but stand six slots higher in the scene, so these two are
    // read back at slots 7 and 8.
    PutMonster(1, 301, 100.0f, 10.0f, 1);
    PutMonster(2, 302, 100.0f, 10.0f, 1);
    CardRecord(301, 0, CCardParam::CARD_KIND_MONSTER, 100.0f, 10.0f, 1)->SetSkill2(40);
    CardRecord(302, 0, CCardParam::CARD_KIND_MONSTER, 100.0f, 10.0f, 1)->SetSkill2(40);
    // One round left makes a counter blink; slot 8 with two left is the steady one to compare
    // with.
    Fight().GetCardData(7)->GetBattleParam().m_nActiveSkillRound = 1;
    Fight().GetCardData(8)->GetBattleParam().m_nActiveSkillRound = 2;
    auto* pLast = dynamic_cast<engine::Text*>(PanelChild(7, CStandUI::TAG_PANEL_ROUND_TEXT));
    auto* pSteady = dynamic_cast<engine::Text*>(PanelChild(8, CStandUI::TAG_PANEL_ROUND_TEXT));
    ASSERT_NE(nullptr, pLast);
    ASSERT_NE(nullptr, pSteady);
    // The text's own colour is taken before the counters are shown, since blinking changes it.
    const engine::Color3B own = pLast->getColor();
    const engine::Color3B red(255, 0, 0);

    m_pStand->ShowMobActiveSkillRound();
    EXPECT_EQ("1", pLast->getString());
    EXPECT_EQ("2", pSteady->getString());
    EXPECT_TRUE(pLast->isVisible());
    EXPECT_FALSE(PanelChild(9, CStandUI::TAG_PANEL_ROUND_TEXT)->isVisible()) << "no card";
    // With an interval of 0.5 s the text has its own colour until 0.5, is red until 1.0, and so
    // on. The samples lie in the middle of those phases, so a switch that comes a frame early or
    // late does not matter.
    const struct
    {
        float fAt;
        bool bRed;
    } steps[] = {{0.25f, false}, {0.75f, true}, {1.25f, false}, {1.75f, true}};
    float fNow = 0.0f;
    for (const auto& s : steps)
    {
        // The times are counted from the start, so just the difference to the last sample is run.
        RunFor(s.fAt - fNow);
        fNow = s.fAt;
        EXPECT_TRUE(pLast->getColor() == (s.bRed ? red : own)) << s.fAt;
        EXPECT_TRUE(pSteady->getColor() == own) << s.fAt;
    }
    // The count moving on stops the blinking in the text's own colour.
    Fight().GetCardData(7)->GetBattleParam().m_nActiveSkillRound = 3;
    // The new count is noticed by this call, which must also put back the text's colour in case
    // the blinker left it red.
    m_pStand->ShowMobActiveSkillRound();
    EXPECT_TRUE(pLast->getColor() == own);
    RunFor(1.0f);
    EXPECT_TRUE(pLast->getColor() == own);

    m_pStand->ShowOrHideSkillRound(false);
    EXPECT_FALSE(pLast->isVisible());
    m_pStand->ShowOrHideSkillRound(true);
    EXPECT_TRUE(pLast->isVisible());
    // Showing the counters again must not bring up slot 9, which holds no card.
    EXPECT_FALSE(PanelChild(9, CStandUI::TAG_PANEL_ROUND_BG)->isVisible());
}

TEST_F(BattleSceneMarksTest, TheStreakRowShowsItsThreeWordsAndHidesAtZero)
{
    SetConfig(220, "0.1");
    SetText(CStandUI::TEXT_STREAK_FIRST, "right");
    SetText(CStandUI::TEXT_STREAK_SECOND, "in a row");
    // The words take their font and their action from this row, and the action row below supplies
    // the armature, so both have to exist before the streak is refreshed.
    CFlyWord* pWord = AddRecord<CFlyWord>(TABLE_FLY_WORD, CFlyWord::FLY_WORD_STREAK);
    pWord->SetEffect("Font/combo_rightimg.fnt");
    pWord->SetAction(CStandUI::ACTION_STREAK_WORD);
    CActionData* pAction = AddRecord<CActionData>(TABLE_ACTION, CStandUI::ACTION_STREAK_WORD);
    pAction->SetBoneFile("Effect/combo/combo.ExportJson");
    pAction->SetBoneName("combo");
    pAction->SetDefense("play");
    engine::Widget* pAnchor = Find(CStandUI::TAG_STREAK_ANCHOR);
    EXPECT_FALSE(pAnchor->isVisible());
    EXPECT_FALSE(Find(CStandUI::TAG_STREAK_HIDDEN_1)->isVisible());
    EXPECT_FALSE(Find(CStandUI::TAG_STREAK_HIDDEN_2)->isVisible());

    m_pStand->RefreshContinusRight(3);
    EXPECT_TRUE(pAnchor->isVisible());
    EXPECT_TRUE(pAction->IsKeepPlay());
    EXPECT_EQ(3u, m_pStand->GetStreakWords()->GetRunningWords().size());
    RunFor(0.1f);

    // Zero both hides the row and drops its running words at once, with no frame in between.
    m_pStand->RefreshContinusRight(0);
    EXPECT_FALSE(pAnchor->isVisible());
    EXPECT_TRUE(m_pStand->GetStreakWords()->GetRunningWords().empty());
}

TEST_F(BattleSceneMarksTest, TheComboBuffShowsItsOnePairAsAPercent)
{
    // The properties are a flat list of id and value pairs, and a text appears for exactly one
    // pair. Values count tenths of a percent: 150 gives 15%, while 3e12 gives 3e11, which is
    // beyond an int and is held at 2147483647.
    struct SCase
    {
        int nBuff;
        std::vector<float> vProps;
        bool bShown;
        const char* szText;
    } cases[] = {
        {51, {2, 150}, true, "15%"},
        {52, {2, 3e12f}, true, "2147483647%"}, // a value beyond the int range is held at its edge
        {53, {2, 150, 3, 100}, false, ""},
        {54, {}, false, ""},
        {99, {}, false, ""}, // no buff row
    };
    engine::Widget* pPicture = Find(CStandUI::TAG_COMBO_BUFF_PICTURE);
    auto* pValue = dynamic_cast<engine::Text*>(Find(CStandUI::TAG_COMBO_BUFF_VALUE));
    ASSERT_NE(nullptr, pValue);
    EXPECT_FALSE(pPicture->isVisible());
    for (const SCase& c : cases)
    {
        // Buff 99 gets no row on purpose. The shown cases come first, so the later ones also check
        // that an old text is hidden.
        if (c.nBuff != 99)
            AddBuff(c.nBuff, 1, 0, c.vProps);
        m_pStand->ShowCRBufAttr(c.nBuff);
        EXPECT_EQ(c.bShown, pPicture->isVisible()) << c.nBuff;
        EXPECT_EQ(c.bShown, pValue->isVisible()) << c.nBuff;
        if (c.bShown)
        {
            EXPECT_EQ(c.szText, pValue->getString()) << c.nBuff;
        }
    }
    // The last case left the picture hidden; this call shows it again without looking at the buff.
    m_pStand->SetCRBufAttrVisible(true);
    EXPECT_TRUE(Find(CStandUI::TAG_COMBO_BUFF_FRAME)->isVisible());
    EXPECT_TRUE(pPicture->isVisible());
}

// --- monster markers

TEST_F(BattleSceneMarksTest, TheAttackMarkerFollowsTheThresholds)
{
    LoopingCombin(CMobAtkReviseEffectMgr::STRONG_COMBIN);
    LoopingCombin(CMobAtkReviseEffectMgr::VERY_STRONG_COMBIN);
    // Reaching a threshold is enough: 1.2 gives 146 and 1.5 gives 147. The low one is a condition
    // for both markers, so with low 1.5 and high 1.2 a factor of 1.3 gets none, and 1.5 goes
    // straight to 147.
    struct SCase
    {
        const char* szLow;
        const char* szHigh;
        float fRevise;
        int nCombin;
    } cases[] = {
        {"1.2", "1.5", 1.1f, 0},   {"1.2", "1.5", 1.2f, 146}, {"1.2", "1.5", 1.3f, 146},
        {"1.2", "1.5", 1.5f, 147}, {"1.2", "1.5", 2.0f, 147}, {"1.5", "1.2", 1.3f, 0}, // U below L
        {"1.5", "1.2", 1.5f, 147},
    };
    CMobAtkReviseEffectMgr* pMarkers = CGameLogicMgr::m_pInstance->GetMobAtkReviseEffectMgr();
    for (const SCase& c : cases)
    {
        SetConfig(CONFIG_REVISE_LOW, c.szLow);
        SetConfig(CONFIG_REVISE_HIGH, c.szHigh);
        PutMonster(1, 301, 100.0f, 10.0f, 1);
        CardRecord(301, 0, CCardParam::CARD_KIND_MONSTER, 100.0f, 10.0f, 1)->SetAtkRevise(c.fRevise);
        pMarkers->Play(7);
        Step(FRAME);
        EXPECT_EQ(c.nCombin, CombinOf(pMarkers->GetEventId(7)))
            << c.szLow << " " << c.szHigh << " " << c.fRevise;
        // A slot keeps the marker it has, so the old one must be stopped, and a frame run to
        // remove its event, before the next case can play its own.
        pMarkers->StopEffect();
        Step(FRAME);
    }
}

TEST_F(BattleSceneMarksTest, AttackMarkersStopOnlyWithTheSceneAndASlotKeepsItsFirst)
{
    LoopingCombin(CMobAtkReviseEffectMgr::STRONG_COMBIN);
    // A factor of 2.0 lies between these limits, so the one combination added above is the one
    // played.
    SetConfig(CONFIG_REVISE_LOW, "1.0");
    SetConfig(CONFIG_REVISE_HIGH, "9.0");
    PutMonster(1, 301, 100.0f, 10.0f, 1);
    CardRecord(301, 0, CCardParam::CARD_KIND_MONSTER, 100.0f, 10.0f, 1)->SetAtkRevise(2.0f);
    CMobAtkReviseEffectMgr* pMarkers = CGameLogicMgr::m_pInstance->GetMobAtkReviseEffectMgr();
    pMarkers->Play(7);
    const int nFirst = pMarkers->GetEventId(7);
    pMarkers->Play(7);
    Step(FRAME);
    EXPECT_EQ(nFirst, pMarkers->GetEventId(7));

    // With the scene unregistered, StopEffect leaves the marker and its event id alone. Registered
    // again, the same call empties the list, and the event is gone after the next frame.
    CUIManager::m_pInstance->_UnRegistUI(EUIType_StandUI);
    pMarkers->StopEffect();
    EXPECT_EQ(nFirst, pMarkers->GetEventId(7));
    CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, m_pStand);
    pMarkers->StopEffect();
    Step(FRAME);
    EXPECT_TRUE(pMarkers->GetMarkers().empty());
    EXPECT_EQ(nullptr, Events()->FindEvent(nFirst));
}

TEST_F(BattleSceneMarksTest, TheSecondTapOnTheMarkedMonsterAndItsDeathRemoveThePriorityMarker)
{
    LoopingCombin(CMobPriorSelEffMgr::MARK_COMBIN);
    CMobPriorSelEffMgr* pMarker = CGameLogicMgr::m_pInstance->GetMobPriorSelEffMgr();
    pMarker->Play(9);
    const int nFirst = pMarker->GetEventId();
    // The first tap moves the mark from 9 to 10 and the second takes it off. The event of slot 9
    // has to go as well, or its looping armature would stay on the monster.
    pMarker->Play(10);
    pMarker->Play(10);
    Step(FRAME);
    EXPECT_EQ(0, pMarker->GetMarkedPos());
    EXPECT_EQ(nullptr, Events()->FindEvent(nFirst));
    EXPECT_EQ(0, pMarker->GetEventId());

    pMarker->Play(9);
    const int nMark = pMarker->GetEventId();
    Step(FRAME);
    // Stop names the slot that died and removes the mark just when that slot carries it.
    pMarker->Stop(10); // another monster dies
    EXPECT_EQ(9, pMarker->GetMarkedPos());
    EXPECT_EQ(CMobPriorSelEffMgr::MARK_COMBIN, CombinOf(nMark));
    pMarker->Stop(9);
    Step(FRAME);
    EXPECT_EQ(0, pMarker->GetMarkedPos());
    EXPECT_EQ(nullptr, Events()->FindEvent(nMark));

    CUIManager::m_pInstance->_UnRegistUI(EUIType_StandUI);
    pMarker->Play(8);
    EXPECT_EQ(0, pMarker->GetEventId()) << "without the scene no marker plays";
    CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, m_pStand);
}

// --- idle bobbing

TEST_F(BattleSceneMarksTest, TheMonstersBobOneAfterAnotherAndStopAtTheirRestPoints)
{
    CLeisureActionMgr* pLeisure = CGameLogicMgr::m_pInstance->GetLeisureActionMgr();
    // Indexed by slot number, so the entries below 7 stay unused.
    float fRestY[12] = {};
    float fStarted[12] = {};
    for (int nPos = 7; nPos <= 11; ++nPos)
        fRestY[nPos] = m_pStand->GetCardPos(nPos).y;
    pLeisure->PlayAllMobLeisure();
    float fNow = 0.0f;
    // Notes the first frame in which a panel has left its rest height; 0 means not yet. The last
    // monster starts 0.4 s after the first, so 0.6 s sees them all.
    while (fNow < 0.6f)
    {
        Step(FRAME);
        fNow += FRAME;
        for (int nPos = 7; nPos <= 11; ++nPos)
            if (fStarted[nPos] == 0.0f && m_pStand->GetCardPos(nPos).y != fRestY[nPos])
                fStarted[nPos] = fNow;
    }
    ASSERT_GT(fStarted[7], 0.0f);
    // Starts are 0.1 s apart, so slot 10 follows slot 7 by 0.3 s. Movement is seen at whole
    // frames, hence the tolerance of 1.5 frames.
    for (int nPos = 8; nPos <= 11; ++nPos)
        EXPECT_NEAR(0.1f * static_cast<float>(nPos - 7), fStarted[nPos] - fStarted[7], 1.5f * FRAME) << nPos;

    // Slot 7's rise: 3 points in 0.66 s; then the swing down: 6 points in 1.32 s.
    RunFor(0.66f - fNow + 0.05f);
    CLeisureActionSimu* pSimu = pLeisure->FindSimu(7);
    // The run ends at about 0.71 s, just past the top of the rise, so the slot's event is now the
    // swing down. Its 6 points in 1.32 s keep the pace of the rise, and in 0.05 s it has dropped
    // about 0.2 points, still more than 2 above rest.
    auto* pSwing = dynamic_cast<CMoveEffect*>(Events()->FindEvent(pSimu->GetEventId()));
    ASSERT_NE(nullptr, pSwing);
    EXPECT_FLOAT_EQ(1.32f, pSwing->GetDuration());
    EXPECT_FLOAT_EQ(fRestY[7] - 3.0f, pSwing->GetEndPoint().y);
    EXPECT_GT(m_pStand->GetCardPos(7).y, fRestY[7] + 2.0f);

    pLeisure->StopMobLeisure(7);
    // Compared exactly: stopping puts the panel back on its saved rest point rather than leaving
    // it where the swing was.
    EXPECT_EQ(fRestY[7], m_pStand->GetCardPos(7).y);
    RunFor(0.2f);
    EXPECT_EQ(fRestY[7], m_pStand->GetCardPos(7).y) << "nothing moves it afterwards";

    // A restart mid-swing rests where the panel stood.
    const float fMidY = m_pStand->GetCardPos(8).y;
    // Slot 8 must be off its rest point here, or a restart would look the same as no restart.
    ASSERT_NE(fRestY[8], fMidY);
    // Playing again takes the present height as the new rest point. Stopping therefore leaves slot
    // 8 at fMidY, while slot 9, which was not restarted, returns to its first height.
    pLeisure->PlayMobLeisure(8);
    RunFor(0.3f);
    pLeisure->StopAllMobLeisure();
    EXPECT_EQ(fMidY, m_pStand->GetCardPos(8).y);
    EXPECT_EQ(fRestY[9], m_pStand->GetCardPos(9).y);
}

TEST_F(BattleSceneMarksTest, BobbingNeedsAMonsterSlotAndTheScene)
{
    CLeisureActionMgr* pLeisure = CGameLogicMgr::m_pInstance->GetLeisureActionMgr();
    const int nEvents = Events()->GetEventCount();
    // Slot 3 belongs to a hero, so no move may be queued; the event count would show one.
    pLeisure->PlayMobLeisure(3);
    EXPECT_EQ(nEvents, Events()->GetEventCount());
    CUIManager::m_pInstance->_UnRegistUI(EUIType_StandUI);
    pLeisure->PlayAllMobLeisure();
    pLeisure->PlayMobLeisure(7);
    EXPECT_EQ(nEvents, Events()->GetEventCount());
    CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, m_pStand);
}

TEST_F(BattleSceneMarksTest, TheEndOfAnEnemysActionRestartsItsBobbing)
{
    CActionData* pRow = AddRecord<CActionData>(TABLE_ACTION, 7);
    pRow->SetBoneFile("Effect/buff/buff.ExportJson");
    pRow->SetBoneName("glow");
    pRow->SetDefense("play");
    CLeisureActionMgr* pLeisure = CGameLogicMgr::m_pInstance->GetLeisureActionMgr();
    pLeisure->PlayMobLeisure(8);
    ASSERT_NE(nullptr, CGameLogicMgr::m_pInstance->GetCardActionMgr()->AddAction(8, 7, 0.0f, true));
    RunFor(0.1f);
    EXPECT_EQ(0, pLeisure->FindSimu(8)->GetEventId()) << "the action's start stops it";
    // Long enough for the action to end, which gives the bobbing a new event on the scene's own
    // panel.
    RunFor(1.0f);
    EXPECT_NE(0, pLeisure->FindSimu(8)->GetEventId());
    EXPECT_EQ(m_pStand->GetCardPanel(8), pLeisure->FindSimu(8)->GetNode());
}

// --- the scene's own parts

TEST_F(BattleSceneMarksTest, ReleasingTheSceneStopsBobbingBlinkersAndWords)
{
    CLeisureActionMgr* pLeisure = CGameLogicMgr::m_pInstance->GetLeisureActionMgr();
    pLeisure->PlayAllMobLeisure();
    // One frame gets the bobbing under way before the scene is released.
    Step(FRAME);
    m_pStand->ReleaseUI();
    // The bobbing and blinker objects outlive the release, so they must let go of the scene's
    // widgets; a pointer kept here would be used on a later tick.
    for (int nPos = 7; nPos <= 11; ++nPos)
    {
        EXPECT_EQ(nullptr, pLeisure->FindSimu(nPos)->GetNode()) << nPos;
        EXPECT_EQ(nullptr, m_pStand->FindRoundBlinker(nPos)->GetText()) << nPos;
    }
}

} // namespace
