/*
 * Checks where the battle scene puts its panels and what its side panels show: cast moves and the
 * way back, the rise after a bead is chosen, stand layouts, star rows, countdowns and the treasure
 * box question. The fixture builds a small widget tree in code, gives it to the stand UI,
 * registers that UI and loads a monster layout whose places follow from the slot number. A case
 * adds heroes or monsters and config rows, calls the UI, lets a few frames run where a move has to
 * finish, and compares positions, scales or texts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/BattleSceneFixture.h"

#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Scene.h"
#include "engine/Text.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BaseAction.h"
#include "battle/ClientBattleCache.h"
#include "game/Player.h"
#include "player/DynamicData.h"
#include "tables/CardParam.h"
#include "tables/CardStanInfoData.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/NoviceQuestion.h"
#include "tables/SceneStandData.h"
#include "tables/UpperCardData.h"

namespace
{

// The battle scene's exchange moves and layouts over a plain scene root: six hero panels in a
// row at y 100, five monster panels at y 600, all 100 x 140.
class BattleSceneMovesTest : public testsupport::BattleSceneTest
{
protected:
    // Id of the stand record that SetUp fills; cases compare it with the layout the scene reports.
    static constexpr int MOB_LAYOUT = 2001;

    void SetUp() override
    {
        BattleSceneTest::SetUp();
        CUIManager::m_pInstance = new CUIManager();
        // The controls below are hung into this root before InitUI gets it, so the UI starts with
        // the complete tree.
        engine::Layout* pRoot = testsupport::BuildBattleSceneRoot(100.0f, true);
        // Slot 7's star row of six stars.
        engine::Layout* pStars = engine::Layout::create();
        pStars->setTag(865);
        for (int i = 0; i < 6; ++i)
        {
            engine::ImageView* pStar = engine::ImageView::create();
            // The six stars have consecutive tags from 614, which the star case uses to count the
            // visible ones.
            pStar->setTag(614 + i);
            pStars->addChild(pStar);
        }
        pRoot->addChild(pStars);
        // The drop panel's money count and the activity panel.
        engine::Layout* pDrops = engine::Layout::create();
        pDrops->setTag(CStandUI::TAG_DROP_PANEL);
        engine::Text* pMoney = engine::Text::create();
        pMoney->setTag(CStandUI::TAG_MONEY_DROP);
        pDrops->addChild(pMoney);
        pRoot->addChild(pDrops);
        engine::Layout* pActivity = engine::Layout::create();
        pActivity->setTag(CStandUI::TAG_ACTIVITY_PANEL);
        for (int nTag :
             {CStandUI::TAG_ACTIVITY_ROUND, CStandUI::TAG_ACTIVITY_MARK, CStandUI::TAG_ACTIVITY_COUNTDOWN})
        {
            engine::Text* pText = engine::Text::create();
            pText->setTag(nTag);
            pActivity->addChild(pText);
        }
        pRoot->addChild(pActivity);
        m_pScene->addChild(pRoot);
        m_pStand = new CStandUI();
        m_pStand->InitUI(pRoot);
        CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, m_pStand);
        // Every slot has a place in the monsters' layout.
        CCardStanInfoData* pLayout = AddRecord<CCardStanInfoData>(TABLE_CARD_STAND_INFO, MOB_LAYOUT);
        // Places can be told apart by their numbers: x is ten times the slot, y is 500 and the
        // scale 0.5. Slot 7 therefore stands at x 70.
        for (int nPos = 1; nPos <= 11; ++nPos)
        {
            CStandCard place;
            place.m_nPos = nPos;
            place.m_fStand = 0.5f;
            place.m_fX = 10.0f * static_cast<float>(nPos);
            place.m_fY = 500.0f;
            pLayout->SetHeroStandCard(place);
            if (nPos > 6)
                pLayout->SetMonsterFightStandCard(place);
        }
        // Loaded last, when the record already holds its places.
        m_pStand->LoadMobStandPos(MOB_LAYOUT);
    }

    // A living hero with its fight-cache entry.
    void Hero(int nSlot, int nElement, bool bAlive = true)
    {
        // The slot number doubles as the card id, so cases can reach a hero's card record by its
        // slot.
        PutHero(nSlot, nSlot, 1000, 10, nElement);
        MobParam hero;
        hero.m_nPos = nSlot;
        hero.m_nCardId = nSlot;
        Player().GetClientBattleCache()->AddAttackParam(hero);
        // Being alive is kept apart from the card and its cache entry. Without this state the hero
        // is still in its slot but counts as dead.
        if (bAlive)
            Flow().AddPlayerLiveState(nSlot);
    }

    // A few frames: the moves start through the event manager, then run.
    static void Frames()
    {
        // Six frames make 0.1 s, which leaves a move of 0.05 s room for its start and its end.
        for (int i = 0; i < 6; ++i)
            engine::Director::getInstance()->step(1.0f / 60.0f);
    }

    // The tag has to name a text control directly in pParent, as the cast result is used without a
    // check.
    std::string Text(engine::Widget* pParent, int nTag) const
    {
        return dynamic_cast<engine::Text*>(pParent->getWidgetChildByTag(nTag))->getString();
    }
    engine::Widget* Root(int nTag) const { return m_pStand->GetRootWidget()->getWidgetChildByTag(nTag); }

    CStandUI* m_pStand = nullptr;
};

TEST_F(BattleSceneMovesTest, CastingHeroesLineUpCentredOverTheRow)
{
    for (int nSlot = 1; nSlot <= 3; ++nSlot)
        Hero(nSlot, 1);
    Hero(4, 3);
    // Three casting heroes have two gaps between them, and the record with id 2 supplies the gap
    // of 10.
    AddRecord<CUpperCardData>(TABLE_UPPER_CARD_GAP, 2)->SetGap(10.0f);
    m_pStand->SetHeroRowBox(20, 620, 100, 140, 100);

    // The row runs from 20 to 620, so its centre is 320. Three cards of 100 with two gaps of 10
    // are 320 wide and start at 320 - 160 = 160; the next ones follow 110 apart, at 270 and 380.
    // The hero of element 3 takes no place in the line.
    EXPECT_EQ(engine::Vec2(160.0f, 260.0f), m_pStand->GetHeroCardCastMoveTo(1, 1));
    EXPECT_EQ(engine::Vec2(270.0f, 260.0f), m_pStand->GetHeroCardCastMoveTo(2, 1));
    EXPECT_EQ(engine::Vec2(380.0f, 260.0f), m_pStand->GetHeroCardCastMoveTo(3, 1));
    // A hero the bead does not cover stays where it is.
    EXPECT_EQ(engine::Vec2(0.0f, 0.0f), m_pStand->GetHeroCardCastMoveTo(4, 1));
    EXPECT_FALSE(m_pStand->HeroCardPlayCastAction(4, 1, 0.2f));
    // Hero 4 never left its place, so there is no move back to return.
    EXPECT_EQ(nullptr, m_pStand->HeroCardCastBack(4, 0.2f));
    // Slot 7 is a monster's; the zero point is the answer for "no target" here too.
    EXPECT_EQ(engine::Vec2(0.0f, 0.0f), m_pStand->GetHeroCardCastMoveTo(7, 1));
}

TEST_F(BattleSceneMovesTest, AnActiveCastGoesToTheRowsCentreAndBack)
{
    Hero(2, 1);
    m_pStand->SetHeroRowBox(20, 620, 100, 140, 100);
    engine::Widget* pPanel = m_pStand->GetCardPanel(2);
    // Place and draw order are read before the cast, since the way back has to restore both.
    const engine::Vec2 ptHome = pPanel->getPosition();
    const int nZ = pPanel->getLocalZOrder();

    ASSERT_TRUE(m_pStand->HeroCardPlayActiveCastAction(2, 1, 0.05f));
    // The panel is raised by one at once, before the move has run, so that it passes over its
    // neighbours.
    EXPECT_EQ(nZ + 1, pPanel->getLocalZOrder());
    Frames();
    // A single card of 100 centred on 320 has its left edge at 270.
    EXPECT_EQ(engine::Vec2(270.0f, 120.0f), pPanel->getPosition());
    ASSERT_NE(nullptr, m_pStand->HeroCardCastBack(2, 0.05f));
    Frames();
    EXPECT_EQ(ptHome, pPanel->getPosition());
    EXPECT_EQ(nZ, pPanel->getLocalZOrder());
    EXPECT_FALSE(m_pStand->HeroCardPlayActiveCastAction(7, 1, 0.05f));
}

TEST_F(BattleSceneMovesTest, AnArmatureCastNeedsTheCardsFileAndATarget)
{
    for (int nSlot = 1; nSlot <= 2; ++nSlot)
        Hero(nSlot, 1);
    Hero(3, 3);
    m_pStand->SetHeroRowBox(20, 620, 100, 140, 100);
    // Cards 1 and 3 get an armature file and card 2 does not, so each refusal below has a single
    // cause: no file, an element the bead does not cover, or a slot that is not a hero's.
    CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, 1)
        ->SetArmatureFile("Effect/buff/buff.ExportJson");
    CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, 3)
        ->SetArmatureFile("Effect/buff/buff.ExportJson");
    const engine::Vec2 ptHome = m_pStand->GetCardPanel(1)->getPosition();

    EXPECT_FALSE(m_pStand->HeroCardArmaturePlayCastAction(2, 1, 0.1f)); // no file
    EXPECT_FALSE(m_pStand->HeroCardArmaturePlayCastAction(3, 1, 0.1f)); // the bead does not cover it
    EXPECT_FALSE(m_pStand->HeroCardArmaturePlayCastAction(7, 1, 0.1f));
    ASSERT_TRUE(m_pStand->HeroCardArmaturePlayCastAction(1, 1, 0.1f));
    Frames();
    // The panel itself stays; its cast home is saved, so the way back has nothing to do.
    EXPECT_EQ(ptHome, m_pStand->GetCardPanel(1)->getPosition());
    EXPECT_FALSE(m_pStand->IsHeroAway(1));
}

TEST_F(BattleSceneMovesTest, PanelLookUpsAndPlacesKeepToTheirSlots)
{
    // SetUp's drop panel has just the money text, so the card count is added here.
    engine::Text* pCards = engine::Text::create();
    pCards->setTag(CStandUI::TAG_CARD_DROP);
    Root(CStandUI::TAG_DROP_PANEL)->addChild(pCards);
    // A negative count is shown as 0.
    for (const auto& c : std::vector<std::pair<int, std::string>>{{3, "3"}, {0, "0"}, {-2, "0"}})
    {
        m_pStand->ShowCardDropNums(c.first);
        EXPECT_EQ(c.second, pCards->getString());
    }

    m_pStand->SetCardPos(engine::Vec2(12.0f, 34.0f), 9);
    EXPECT_EQ(engine::Vec2(12.0f, 34.0f), m_pStand->GetCardPanel(9)->getPosition());
    // There is no slot 12, so this call must change nothing. Clearing the saved places afterwards
    // must not move a panel either.
    m_pStand->SetCardPos(engine::Vec2(1.0f, 1.0f), 12);
    m_pStand->ClearCardPos();
    EXPECT_EQ(engine::Vec2(12.0f, 34.0f), m_pStand->GetCardPanel(9)->getPosition());

    // Hero-panel look-ups answer null for monster slots and the other way round, though
    // every panel holds each control.
    for (int nSlot : {1, 7})
    {
        for (int nTag : {3, 4, CStandUI::TAG_PANEL_ROUND_BG})
        {
            engine::ImageView* pImage = engine::ImageView::create();
            pImage->setTag(nTag);
            m_pStand->GetCardPanel(nSlot)->addChild(pImage);
        }
        engine::Text* pRound = engine::Text::create();
        pRound->setTag(CStandUI::TAG_PANEL_ROUND_TEXT);
        m_pStand->GetCardPanel(nSlot)->addChild(pRound);
    }
    EXPECT_NE(nullptr, m_pStand->GetPlayerBloodbgView(1));
    EXPECT_NE(nullptr, m_pStand->GetMobPropView(7));
    EXPECT_NE(nullptr, m_pStand->GetMobActiveRoundBgImg(7));
    EXPECT_NE(nullptr, m_pStand->GetMobActiveSkillRoundText(7));
    EXPECT_EQ(nullptr, m_pStand->GetPlayerBloodbgView(7));
    EXPECT_EQ(nullptr, m_pStand->GetMobPropView(1));
    EXPECT_EQ(nullptr, m_pStand->GetMobActiveRoundBgImg(1));
    EXPECT_EQ(nullptr, m_pStand->GetMobActiveSkillRoundText(1));
    // A slot beyond the last panel answers null as well, instead of reaching past the panels.
    EXPECT_EQ(nullptr, m_pStand->GetMobActiveSkillRoundText(12));
}

TEST_F(BattleSceneMovesTest, TheEndOfACardActionHidesOnlyItsOwnPanel)
{
    engine::Widget* pPanel = m_pStand->GetCardPanel(8);
    m_pStand->ShowCard(8);
    m_pStand->ShowCard(9);
    // Neither has started (long delays): both are still known to the event manager.
    const int nAction = m_pStand->PlayEffectEvent(new CBaseAction(nullptr, pPanel, 10.0f, false));
    // A plain move on slot 9 is the counterpart to the card action on slot 8: both are live
    // events, and the type decides whether the end hides a panel.
    const int nMove = m_pStand->PlayEffectEvent(
        new CMoveEffect(m_pStand->GetCardPanel(9), engine::Vec2(0.0f, 0.0f), 0.1f, 10.0f, false));
    ASSERT_NE(0, nAction);
    ASSERT_NE(0, nMove);

    m_pStand->OnCardMoveToActionEnd(nMove);
    // An id of 0 stands for no event and must leave both panels as they are.
    m_pStand->OnCardMoveToActionEnd(0);
    EXPECT_TRUE(m_pStand->GetCardPanel(9)->isVisible());
    EXPECT_TRUE(pPanel->isVisible());
    m_pStand->OnCardMoveToActionEnd(nAction);
    EXPECT_FALSE(pPanel->isVisible());
    // Hiding also brings the scale down to 0, so making the panel visible again is not enough to
    // show the card.
    EXPECT_FLOAT_EQ(0.0f, pPanel->getScale());
    EXPECT_TRUE(m_pStand->GetCardPanel(9)->isVisible());
}

TEST_F(BattleSceneMovesTest, TheBeadsSetRisesFurtherAndTheDropUndoesIt)
{
    Hero(1, 1);
    Hero(2, 2);
    Hero(3, 3);
    // The dead hero has the same element as hero 1, so a check for living heroes would show as a
    // rise of 30 instead of 45.
    Hero(4, 1, false);
    // The first value is the rise of each hero, the second the extra for covered elements: 30 + 15
    // = 45 for heroes 1, 2 and 4 would differ from 30 if the set covered them by life.
    SetConfigFloat(24, 30.0f);
    SetConfigFloat(11, 15.0f);
    SetConfigFloat(25, 0.0f);
    SetConfigFloat(23, 0.0f);
    m_pStand->MoveUpHeroCardAfterChoseProp(4);
    Frames();
    // Set 4 covers elements 1 and 2; a dead hero of element 1 rises like the others.
    const float aRise[] = {45.0f, 45.0f, 30.0f, 30.0f};
    for (int nSlot = 1; nSlot <= 4; ++nSlot)
        EXPECT_FLOAT_EQ(100.0f + aRise[nSlot - 1], m_pStand->GetCardPanel(nSlot)->getPositionY()) << nSlot;
    // Slot 5 has no hero and stays in the row.
    EXPECT_FLOAT_EQ(100.0f, m_pStand->GetCardPanel(5)->getPositionY());
    EXPECT_EQ(2, m_pStand->GetMobStandInfo());

    // No frames run after this call: the drop puts the panels back at once rather than by a move.
    m_pStand->RevertMoveUpHeroCardAfterChoseProp(4);
    for (int nSlot = 1; nSlot <= 4; ++nSlot)
        EXPECT_FLOAT_EQ(100.0f, m_pStand->GetCardPanel(nSlot)->getPositionY()) << nSlot;
}

TEST_F(BattleSceneMovesTest, LayoutsByCountAndStarsOfAMonster)
{
    // A full team of six uses layout 1 and a single hero 101. The layout against other players is
    // 203 for three cards, and a count of six has none there and gives 0.
    EXPECT_EQ(1, CStandUI::GetHeroStandLayout(6));
    EXPECT_EQ(101, CStandUI::GetHeroStandLayout(1));
    EXPECT_EQ(203, CStandUI::GetPvpStandLayout(3));
    EXPECT_EQ(0, CStandUI::GetPvpStandLayout(6));
    m_pStand->LoadPvpMobStandPos(3);
    EXPECT_EQ(203, m_pStand->GetMobStandLayout());
    // Hero panels report every release at once (a long press needs them); monsters do not.
    EXPECT_TRUE(m_pStand->GetCardPanel(1)->isClickGuardExempt());
    EXPECT_FALSE(m_pStand->GetCardPanel(7)->isClickGuardExempt());

    // The x of the star row comes from one of these two rows: three stars use the first, four use
    // the second. Nine are held at six, and the row stands where four stars put it.
    SetConfigFloat(65, 11.0f);
    SetConfigFloat(66, 22.0f);
    engine::Widget* pRow = engine::Widget::seekWidgetByTag(m_pStand->GetRootWidget(), 865);
    struct SCase
    {
        int nStars;
        int nShown;
        float fX;
    };
    // A count beyond the six stars of the row shows all six.
    const SCase cases[] = {{4, 4, 22.0f}, {3, 3, 11.0f}, {9, 6, 22.0f}};
    for (const SCase& c : cases)
    {
        m_pStand->ShowMobStarLevel(900, 7, c.nStars);
        // Counts visible stars rather than checking each, so the case does not depend on which of
        // them light up.
        int nShown = 0;
        for (int i = 0; i < 6; ++i)
            nShown += pRow->getWidgetChildByTag(614 + i)->isVisible() ? 1 : 0;
        EXPECT_EQ(c.nShown, nShown) << c.nStars;
        EXPECT_FLOAT_EQ(c.fX, pRow->getPositionX()) << c.nStars;
    }
}

TEST_F(BattleSceneMovesTest, MonstersTakeTheFightPlacesAndTheDeadOnesVanish)
{
    m_pStand->LoadMobStandPos(MOB_LAYOUT);
    // Monster 1 stands in slot 7 and is the one marked alive; slot 8 has no living monster.
    PutMonster(1, 900, 500, 10, 1);
    Flow().AddMobLiveState(7);
    SetConfigFloat(23, 0.0f);
    m_pStand->SetMobStandInfo(3);
    Frames();
    // Scale and x come from the fight place saved in SetUp. The slot without a living monster is
    // scaled down to 0 instead of being placed.
    EXPECT_FLOAT_EQ(0.5f, m_pStand->GetCardPanel(7)->getScale());
    EXPECT_FLOAT_EQ(70.0f, m_pStand->GetCardPanel(7)->getPositionX());
    EXPECT_FLOAT_EQ(0.0f, m_pStand->GetCardPanel(8)->getScale());
    EXPECT_EQ(3, m_pStand->GetMobStandInfo());
}

TEST_F(BattleSceneMovesTest, ARoundOfAStageWithoutItsStandRecordLoadsNoEnemy)
{
    // A round index that neither call asks for. Still reading 3 after the first StartRound shows
    // that it stopped before changing the fight.
    Fight().SetRoundIndex(3);
    // The enemy is in the cache from the start, so the stand record of stage 77 is the one thing
    // that differs between the two calls.
    Player().GetClientBattleCache()->AppendParam(0, 1, 900);
    CardRecord(900, 0, CCardParam::CARD_KIND_MONSTER, 500, 10, 1);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 77);
    Player().StartRound(0);
    EXPECT_FALSE(Flow().IsMobLive(7));
    EXPECT_EQ(3, Fight().GetRoundIndex());

    // With round 0 tied to the layout, the same call loads the enemy into slot 7, sets the index
    // to 0 and gives the scene that layout.
    AddRecord<CSceneStandData>(TABLE_SCENE_STAND, 77)->SetRound(0, 100, MOB_LAYOUT);
    Player().StartRound(0);
    EXPECT_TRUE(Flow().IsMobLive(7));
    EXPECT_EQ(0, Fight().GetRoundIndex());
    EXPECT_EQ(MOB_LAYOUT, m_pStand->GetMobStandLayout());
}

TEST_F(BattleSceneMovesTest, TheActivityCountdownEndsTheFightAndForgetsTheTimeUsed)
{
    m_pStand->SetActivityFight(1);
    m_pStand->SetActivityTime(90.0f);
    // A frame of no length writes the text without using up time: 90 s reads 01:30.
    m_pStand->FrameOnMove(0.0f);
    EXPECT_EQ("01:30", Text(Root(CStandUI::TAG_ACTIVITY_PANEL), CStandUI::TAG_ACTIVITY_COUNTDOWN));
    // 59.5 s are left and the half second is cut off, giving 00:59.
    m_pStand->FrameOnMove(30.5f);
    EXPECT_EQ("00:59", Text(Root(CStandUI::TAG_ACTIVITY_PANEL), CStandUI::TAG_ACTIVITY_COUNTDOWN));
    // More time passes than is left. The text is held at 00:00, and both the time used and the
    // activity fight go back to 0.
    m_pStand->FrameOnMove(60.0f);
    EXPECT_EQ("00:00", Text(Root(CStandUI::TAG_ACTIVITY_PANEL), CStandUI::TAG_ACTIVITY_COUNTDOWN));
    EXPECT_FLOAT_EQ(0.0f, m_pStand->GetActivityUseTime());
    EXPECT_EQ(0, m_pStand->GetActivityFight());
}

TEST_F(BattleSceneMovesTest, ThePvpCountdownStartsFromTheConfiguredMinutesHeldInRange)
{
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 7);
    AddRecord<CConfigInfo>(TABLE_CONFIG, 305)->SetInfo("3");
    // Showing the panel turns the configured minutes into seconds, 3 * 60 = 180, and writes them
    // into the money text, which serves as the clock in this fight kind.
    m_pStand->OnShowPanel();
    EXPECT_EQ("03:00", Text(Root(CStandUI::TAG_DROP_PANEL), CStandUI::TAG_MONEY_DROP));
    // One call per second brings 180 down to exactly 0.
    for (int i = 0; i < 180; ++i)
        m_pStand->FrameOnMovePerSecond(1.0f);
    EXPECT_EQ("00:00", Text(Root(CStandUI::TAG_DROP_PANEL), CStandUI::TAG_MONEY_DROP));
    EXPECT_EQ(0, m_pStand->GetPvpSeconds());
    // A money drop leaves the countdown alone.
    m_pStand->ShowMoneyDrop(50);
    EXPECT_EQ("00:00", Text(Root(CStandUI::TAG_DROP_PANEL), CStandUI::TAG_MONEY_DROP));

    // Minutes whose seconds overflow an int are held at the largest count.
    AddRecord<CConfigInfo>(TABLE_CONFIG, 305)->SetInfo("50000000");
    // 50000000 minutes are 3000000000 seconds, above the int limit of 2147483647, so the product
    // has to be held there and not wrap to a negative count.
    m_pStand->OnShowPanel();
    EXPECT_EQ(INT32_MAX, m_pStand->GetPvpSeconds());
}

TEST_F(BattleSceneMovesTest, TheTreasureBoxAsksANoviceQuestionUpToAHundredAnswered)
{
    CAnswerUI* pAnswer = new CAnswerUI();
    // Registered like the stand UI, so the scene can reach the answer UI when the box asks its
    // question.
    CUIManager::m_pInstance->_RegistUI(EUIType_AnswerUI, pAnswer);
    CNoviceQuestion* pNovice = AddRecord<CNoviceQuestion>(TABLE_NOVICE_QUESTION, 100);
    pNovice->SetQuestion("Novice");
    SetConfigFloat(EConfig_AnswerTimeLimit, 30.0f);
    struct SCase
    {
        int nAnswered;
        bool bNovice;
    };
    // The limit is inclusive: with 100 answered the question is still a novice one, with 101 it is
    // not.
    for (const SCase& c : {SCase{100, true}, SCase{101, false}})
    {
        SCOPED_TRACE(c.nAnswered);
        Numbers().SetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS, c.nAnswered);
        m_pStand->PlayAppearTreaBoxEffect();
        EXPECT_TRUE(pAnswer->IsTreaBoxQuestion());
        EXPECT_EQ(c.bNovice, CGameLogicMgr::m_pInstance->GetAnswerRandMgr()->IsNoviceTreaBoxQuestion());
        // Without an author head or its action the question is asked at once over the box.
        EXPECT_TRUE(m_pStand->IsTreaBoxShown());
        EXPECT_EQ(1, pAnswer->GetCountDownPhase());
        // The countdown and the box are taken away in each pass, so the next one has to bring up
        // both by itself.
        pAnswer->CancelCoutDown();
        m_pStand->RemoveTreaBoxSprite();
    }
    EXPECT_FALSE(m_pStand->IsTreaBoxShown());
}

} // namespace
