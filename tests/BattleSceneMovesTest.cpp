#include <gtest/gtest.h>

#include <vector>

#include "support/BattleSceneFixture.h"

#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Scene.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/ClientBattleCache.h"
#include "game/Player.h"
#include "player/DynamicData.h"
#include "tables/CardStanInfoData.h"
#include "tables/SceneStandData.h"
#include "tables/UpperCardData.h"

namespace
{

// The battle scene's exchange moves and layouts over a plain scene root: six hero panels in a
// row at y 100, five monster panels at y 600, all 100 x 140.
class BattleSceneMovesTest : public testsupport::BattleSceneTest
{
protected:
    static constexpr int MOB_LAYOUT = 2001;

    void SetUp() override
    {
        BattleSceneTest::SetUp();
        CUIManager::m_pInstance = new CUIManager();
        engine::Layout* pRoot = testsupport::BuildBattleSceneRoot(100.0f, true);
        // Slot 7's star row of six stars.
        engine::Layout* pStars = engine::Layout::create();
        pStars->setTag(865);
        for (int i = 0; i < 6; ++i)
        {
            engine::ImageView* pStar = engine::ImageView::create();
            pStar->setTag(614 + i);
            pStars->addChild(pStar);
        }
        pRoot->addChild(pStars);
        m_pScene->addChild(pRoot);
        m_pStand = new CStandUI();
        m_pStand->InitUI(pRoot);
        CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, m_pStand);
        // Every slot has a place in the monsters' layout.
        CCardStanInfoData* pLayout = AddRecord<CCardStanInfoData>(TABLE_CARD_STAND_INFO, MOB_LAYOUT);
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
        m_pStand->LoadMobStandPos(MOB_LAYOUT);
    }

    // A living hero with its fight-cache entry.
    void Hero(int nSlot, int nElement, bool bAlive = true)
    {
        PutHero(nSlot, nSlot, 1000, 10, nElement);
        MobParam hero;
        hero.m_nPos = nSlot;
        hero.m_nCardId = nSlot;
        Player().GetClientBattleCache()->AddAttackParam(hero);
        if (bAlive)
            Flow().AddPlayerLiveState(nSlot);
    }

    // A few frames: the moves start through the event manager, then run.
    static void Frames()
    {
        for (int i = 0; i < 6; ++i)
            engine::Director::getInstance()->step(1.0f / 60.0f);
    }

    CStandUI* m_pStand = nullptr;
};

TEST_F(BattleSceneMovesTest, CastingHeroesLineUpCentredOverTheRow)
{
    for (int nSlot = 1; nSlot <= 3; ++nSlot)
        Hero(nSlot, 1);
    Hero(4, 3);
    AddRecord<CUpperCardData>(TABLE_UPPER_CARD_GAP, 2)->SetGap(10.0f);
    m_pStand->SetHeroRowBox(20, 620, 100, 140, 100);

    EXPECT_EQ(engine::Vec2(160.0f, 260.0f), m_pStand->GetHeroCardCastMoveTo(1, 1));
    EXPECT_EQ(engine::Vec2(270.0f, 260.0f), m_pStand->GetHeroCardCastMoveTo(2, 1));
    EXPECT_EQ(engine::Vec2(380.0f, 260.0f), m_pStand->GetHeroCardCastMoveTo(3, 1));
    // A hero the bead does not cover stays where it is.
    EXPECT_EQ(engine::Vec2(0.0f, 0.0f), m_pStand->GetHeroCardCastMoveTo(4, 1));
    EXPECT_FALSE(m_pStand->HeroCardPlayCastAction(4, 1, 0.2f));
    EXPECT_EQ(nullptr, m_pStand->HeroCardCastBack(4, 0.2f));
    EXPECT_EQ(engine::Vec2(0.0f, 0.0f), m_pStand->GetHeroCardCastMoveTo(7, 1));
}

TEST_F(BattleSceneMovesTest, TheBeadsSetRisesFurtherAndTheDropUndoesIt)
{
    Hero(1, 1);
    Hero(2, 2);
    Hero(3, 3);
    Hero(4, 1, false);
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
    EXPECT_FLOAT_EQ(100.0f, m_pStand->GetCardPanel(5)->getPositionY());
    EXPECT_EQ(2, m_pStand->GetMobStandInfo());

    m_pStand->RevertMoveUpHeroCardAfterChoseProp(4);
    for (int nSlot = 1; nSlot <= 4; ++nSlot)
        EXPECT_FLOAT_EQ(100.0f, m_pStand->GetCardPanel(nSlot)->getPositionY()) << nSlot;
}

TEST_F(BattleSceneMovesTest, LayoutsByCountAndStarsOfAMonster)
{
    EXPECT_EQ(1, CStandUI::GetHeroStandLayout(6));
    EXPECT_EQ(101, CStandUI::GetHeroStandLayout(1));
    EXPECT_EQ(203, CStandUI::GetPvpStandLayout(3));
    EXPECT_EQ(0, CStandUI::GetPvpStandLayout(6));
    m_pStand->LoadPvpMobStandPos(3);
    EXPECT_EQ(203, m_pStand->GetMobStandLayout());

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
    PutMonster(1, 900, 500, 10, 1);
    Flow().AddMobLiveState(7);
    SetConfigFloat(23, 0.0f);
    m_pStand->SetMobStandInfo(3);
    Frames();
    EXPECT_FLOAT_EQ(0.5f, m_pStand->GetCardPanel(7)->getScale());
    EXPECT_FLOAT_EQ(70.0f, m_pStand->GetCardPanel(7)->getPositionX());
    EXPECT_FLOAT_EQ(0.0f, m_pStand->GetCardPanel(8)->getScale());
    EXPECT_EQ(3, m_pStand->GetMobStandInfo());
}

TEST_F(BattleSceneMovesTest, ARoundOfAStageWithoutItsStandRecordLoadsNoEnemy)
{
    Fight().SetRoundIndex(3);
    Player().GetClientBattleCache()->AppendParam(0, 1, 900);
    CardRecord(900, 0, CCardParam::CARD_KIND_MONSTER, 500, 10, 1);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 77);
    Player().StartRound(0);
    EXPECT_FALSE(Flow().IsMobLive(7));
    EXPECT_EQ(3, Fight().GetRoundIndex());

    AddRecord<CSceneStandData>(TABLE_SCENE_STAND, 77)->SetRound(0, 100, MOB_LAYOUT);
    Player().StartRound(0);
    EXPECT_TRUE(Flow().IsMobLive(7));
    EXPECT_EQ(0, Fight().GetRoundIndex());
    EXPECT_EQ(MOB_LAYOUT, m_pStand->GetMobStandLayout());
}

} // namespace
