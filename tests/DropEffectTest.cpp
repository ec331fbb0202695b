#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "support/BattleFixture.h"
#include "support/BattleSceneFixture.h"
#include "support/TempDir.h"

#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Text.h"
#include "engine/TextureCache.h"

#include "UI/battle/DialogueUI.h"
#include "UI/battle/StandUI.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/ItemHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/ClientBattleCache.h"
#include "battle/DropEffMgr.h"
#include "player/DynamicData.h"
#include "tables/BindPos.h"
#include "tables/CardStanInfoData.h"
#include "tables/ConfigInfo.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/PropertyPicture.h"
#include "tables/SceneStandData.h"
#include "tables/SkillEffect.h"
#include "tables/SkillParam.h"
#include "tables/UIConfig.h"

namespace
{

const int STAGE_ID = 1001;
const int STAND_LAYOUT = 3;
const int MONSTER_SLOT = 7;
const int CARD_A = 201;
const int CARD_B = 202;
const int ITEM_ID = 31;

// The quiz panel's part of the treasure-box step: counts the continues.
class CRecordingAnswerUI : public CAnswerUI
{
public:
    void FinishRandTreaBoxContinue() override { ++m_nContinues; }
    int m_nContinues = 0;
};

// The overlay's part of a round end: counts the treasure-box steps it is asked to run.
class CRecordingDialogueUI : public CDialogueUI
{
public:
    void TreaBoxFlow(int nStep) override { m_vSteps.push_back(nStep); }
    std::vector<int> m_vSteps;
};

const int DEATH_SKILL = 77;

// A running director with the screen manager's layers on the scene, a battle scene with
// five monster panels, an effect layer and the drop counters, the card-head layout, and
// the drop configuration at short times. The game's managers tick after each frame's
// actions, as in the game.
class DropEffectTest : public testsupport::BattleTest
{
protected:
    void SetUp() override
    {
        m_pScene = testsupport::StartDirector();
        BattleTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths(
            {m_res.path(), std::string(TEST_SOURCE_DIR) + "/res"});
        WritePng("UI/ui_image_kv/item/huobi_jinbi.png", 40, 30);

        CUIManager::m_pInstance = new CUIManager();
        engine::Layout* pMain = engine::Layout::create();
        pMain->setContentSize(engine::Size(640, 960));
        m_pScene->addChild(pMain);
        CUIManager::m_pInstance->SetMainLayer(pMain);
        AddRecord<CUIConfig>(TABLE_UI_CONFIG, EUIType_CardUI)->SetName("CardUI");

        SetConfigFloat(131, 0.1f);  // box flight
        SetConfigFloat(130, 0.1f);  // rest before opening
        SetConfigFloat(126, 0.1f);  // opening fade
        SetConfigFloat(127, 0.1f);  // rise time
        SetConfigFloat(128, 20.0f); // rise height
        SetConfigFloat(129, 0.5f);  // loot scale
        SetConfigFloat(134, 0.25f); // scale at the counter
        SetConfigFloat(50, 0.1f);   // flight to the counter
        AddRecord<CConfigInfo>(TABLE_CONFIG, 124)->SetInfo("box_closed.png");
        AddRecord<CConfigInfo>(TABLE_CONFIG, 125)->SetInfo("box_open.png");
        AddRecord<CConfigInfo>(TABLE_CONFIG, 83)->SetInfo("640");
        AddRecord<CConfigInfo>(TABLE_CONFIG, 84)->SetInfo("960");
        // Bind point 12: the middle of a card; 16: the middle of the screen.
        CBindPos* pCard = AddRecord<CBindPos>(TABLE_BIND_POS, 12);
        pCard->SetType(CBindPos::BIND_TYPE_CARD);
        pCard->SetUpToDown(engine::Vec2(0.5f, 0.5f));
        pCard->SetDownToUp(engine::Vec2(0.5f, 0.5f));
        CBindPos* pScreen = AddRecord<CBindPos>(TABLE_BIND_POS, 16);
        pScreen->SetType(CBindPos::BIND_TYPE_SCREEN);
        pScreen->SetUpToDown(engine::Vec2(0.5f, 0.5f));
        pScreen->SetDownToUp(engine::Vec2(0.5f, 0.5f));

        CardRecord(CARD_A, 0, CCardParam::CARD_KIND_HERO, 100, 10, 1)->SetImage2("head_a.png");
        CardRecord(CARD_B, 0, CCardParam::CARD_KIND_HERO, 100, 10, 2)->SetImage2("head_b.png");
        CItemParam* pItem = AddRecord<CItemParam>(TABLE_ITEM, ITEM_ID);
        pItem->SetIcon("item_31.png");
        pItem->SetType(1);

        Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, STAGE_ID);
        Fight().SetRoundIndex(0);
        BuildStandUI(true, true);
        testsupport::TickManagersEachFrame(this);
    }

    void TearDown() override
    {
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        CGameLogicMgr::DestroyInstance();
        CCardUI::ReleaseTemplate();
        BattleTest::TearDown();
        engine::Director::destroyInstance();
        engine::ArmatureDataManager::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
    }

    void WritePng(const std::string& strRelative, int nWidth, int nHeight)
    {
        std::vector<unsigned char> vPixels(static_cast<std::size_t>(nWidth * nHeight * 4), 200);
        std::vector<unsigned char> vPng = engine::Image::encodePng(vPixels.data(), nWidth, nHeight);
        m_res.writeFile(strRelative, std::string(vPng.begin(), vPng.end()));
    }

    // The battle scene; the drop counters only when asked for.
    void BuildStandUI(bool bItemCount, bool bMoneyCount)
    {
        engine::Layout* pRoot = engine::Layout::create();
        pRoot->setContentSize(engine::Size(640, 960));
        engine::Layout* pEffects = engine::Layout::create();
        pEffects->setTag(CStandUI::TAG_SPECIAL_EFFECTS);
        pRoot->addChild(pEffects);
        engine::Layout* pMonsters = engine::Layout::create();
        pMonsters->setTag(CStandUI::TAG_MONSTER_CONTAINER);
        pRoot->addChild(pMonsters);
        for (int nPlace = 1; nPlace <= 5; ++nPlace)
        {
            engine::Layout* pPanel = engine::Layout::create();
            pPanel->setTag(nPlace);
            pPanel->setContentSize(engine::Size(100, 140));
            pPanel->setPosition(engine::Vec2(100.0f * static_cast<float>(nPlace), 600.0f));
            pMonsters->addChild(pPanel);
        }
        engine::Layout* pDropPanel = engine::Layout::create();
        pDropPanel->setTag(CStandUI::TAG_DROP_PANEL);
        pDropPanel->setPosition(engine::Vec2(400, 900));
        pRoot->addChild(pDropPanel);
        if (bItemCount)
            pDropPanel->addChild(MakeCount(CStandUI::TAG_ITEM_DROP, engine::Vec2(10, 20)));
        if (bMoneyCount)
            pDropPanel->addChild(MakeCount(CStandUI::TAG_MONEY_DROP, engine::Vec2(110, 20)));
        m_pScene->addChild(pRoot);
        ReleaseScreen(EUIType_StandUI);
        ReleaseScreen(EUIType_AnswerUI);
        m_pStand = new CStandUI();
        m_pStand->InitUI(pRoot);
        CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, m_pStand);
        m_pAnswer = new CRecordingAnswerUI();
        engine::Layout* pAnswerRoot = engine::Layout::create();
        m_pScene->addChild(pAnswerRoot);
        m_pAnswer->InitUI(pAnswerRoot);
        CUIManager::m_pInstance->_RegistUI(EUIType_AnswerUI, m_pAnswer);
        ReleaseScreen(EUIType_DialogueUI);
        m_pOverlay = new CRecordingDialogueUI();
        engine::Layout* pOverlayRoot = engine::Layout::create();
        m_pScene->addChild(pOverlayRoot);
        m_pOverlay->InitUI(pOverlayRoot);
        CUIManager::m_pInstance->_RegistUI(EUIType_DialogueUI, m_pOverlay);
    }

    // The round's last monster dies: its cached death plays, with its drops, and the round
    // end waits for them. A treasure-box step follows round 1.
    void KillLastMonster(int nSlot)
    {
        if (CTableDataMgr::m_pInstance->FindData(TABLE_SKILL, DEATH_SKILL) == nullptr)
        {
            AddRecord<CSkillParam>(TABLE_SKILL, DEATH_SKILL)->SetSkillEffectId(DEATH_SKILL);
            AddRecord<CSkillEffect>(TABLE_SKILL_EFFECT, DEATH_SKILL);
        }
        Numbers().SetSlot(CDynamicData::SLOT_BOX1_FOLLOWS, 1);
        Fight().SetRoundCount(3);
        Flow().PushDieEffectCache(DEATH_SKILL, 0, nSlot);
        Flow().PlayDieEffectCache(false);
    }

    // The treasure-box step after round 1 runs.
    void EnterTreasureStep()
    {
        Numbers().SetSlot(CDynamicData::SLOT_BOX1_FOLLOWS, 1);
        Fight().SetRoundIndex(0);
        Flow().NextRound();
        ASSERT_EQ(0, Flow().GetTreaBoxStep());
    }

    static void ReleaseScreen(EUIType eType)
    {
        CUIBase* pUI = CUIManager::m_pInstance->GetUI(eType);
        if (pUI == nullptr)
            return;
        CUIManager::m_pInstance->_UnRegistUI(eType);
        pUI->ReleaseUI();
        if (pUI->GetRootWidget() != nullptr)
            pUI->GetRootWidget()->removeFromParent();
        pUI->release();
    }

    static engine::Text* MakeCount(int nTag, const engine::Vec2& pt)
    {
        engine::Text* pText = engine::Text::create();
        pText->setTag(nTag);
        pText->setPosition(pt);
        pText->setString("0");
        return pText;
    }

    // The stand layout of the stage's first round with the slot's box places.
    void AddBoxPlaces(int nSlot, float fShift, const std::vector<engine::Vec2>& vPoints)
    {
        AddRecord<CSceneStandData>(TABLE_SCENE_STAND, STAGE_ID)->SetRound(0, 0, STAND_LAYOUT);
        STreaboxPos places;
        places.fBoxShift = fShift;
        places.vPoint = vPoints;
        places.nPos = nSlot;
        AddRecord<CCardStanInfoData>(TABLE_CARD_STAND_INFO, STAND_LAYOUT)->SetTreaboxPos(places);
    }

    // The monster of the slot drops the cards and items in round 0.
    void GiveDrops(int nSlot, const std::vector<int>& vCards, const std::vector<int>& vItems)
    {
        MobParam mob;
        mob.m_nPos = nSlot - 6;
        mob.m_nCardId = 900;
        for (int nCard : vCards)
            mob.m_vDrop.push_back(DropParam{DropParam::DROP_CARD, nCard});
        for (int nItem : vItems)
            mob.m_vDrop.push_back(DropParam{DropParam::DROP_ITEM, nItem});
        Player().GetClientBattleCache()->ResetFubenParam();
        Player().GetClientBattleCache()->AddIndexParam(0, {mob});
    }

    CDropEffMgr& Drops() { return *CGameLogicMgr::m_pInstance->GetDropEffMgr(); }

    void Step(float dt = 1.0f / 60.0f)
    {
        m_fNow += dt;
        engine::Director::getInstance()->step(dt);
    }
    void RunFor(float fSeconds)
    {
        const float fEnd = m_fNow + fSeconds;
        while (m_fNow < fEnd)
            Step();
    }
    // Frames until the drops have ended; false when they have not after the limit.
    bool RunToEnd(float fLimit = 3.0f)
    {
        const float fEnd = m_fNow + fLimit;
        while (m_fNow < fEnd)
        {
            Step();
            if (Drops().IsEffectEnd())
                return true;
        }
        return false;
    }

    std::string CountText(int nTag) const
    {
        engine::Widget* pCount =
            nTag == CStandUI::TAG_ITEM_DROP ? m_pStand->GetItemDropNum() : m_pStand->GetMoneyDropNum();
        auto* pText = dynamic_cast<engine::Text*>(pCount);
        return pText != nullptr ? pText->getString() : std::string();
    }
    std::size_t WidgetLayerChildren() const
    {
        return CUIManager::m_pInstance->GetLayerWidget(7)->getChildrenCount();
    }
    std::size_t DropLayerChildren() const { return m_pStand->GetDropLayer()->getChildrenCount(); }

    testsupport::TempDir m_res;
    engine::Scene* m_pScene = nullptr;
    CStandUI* m_pStand = nullptr;
    CRecordingAnswerUI* m_pAnswer = nullptr;
    CRecordingDialogueUI* m_pOverlay = nullptr;
    float m_fNow = 0.0f;
};

} // namespace

// Item i takes place i and card i place m + i; with both counts odd or both even every
// place is shifted by the layout's x offset. A place the layout lacks stays uncomputed.
TEST_F(DropEffectTest, BoxPlacesFollowTheLayoutAndTheParityRule)
{
    AddBoxPlaces(MONSTER_SLOT, 7.0f, {{10, 100}, {20, 200}, {30, 300}});
    struct SCase
    {
        std::vector<int> vCards;
        std::vector<int> vItems;
        std::vector<engine::Vec2> vCardPos;
        std::vector<engine::Vec2> vItemPos;
    };
    const SCase cases[] = {
        {{CARD_A, CARD_B}, {ITEM_ID}, {{20, 200}, {30, 300}}, {{10, 100}}},
        {{CARD_A}, {ITEM_ID}, {{27, 200}}, {{17, 100}}},
        {{CARD_A, CARD_B}, {}, {{17, 100}, {27, 200}}, {}},
        {{CARD_A, CARD_B}, {ITEM_ID, ITEM_ID}, {{37, 300}}, {{17, 100}, {27, 200}}},
    };
    for (const SCase& c : cases)
    {
        Drops().PushDropInfo(MONSTER_SLOT, c.vCards, c.vItems);
        const SDropInfo* pDrop = Drops().GetDropInfo(MONSTER_SLOT);
        ASSERT_NE(nullptr, pDrop);
        ASSERT_EQ(c.vCardPos.size(), pDrop->vCardPos.size()) << c.vCards.size() << "/" << c.vItems.size();
        for (std::size_t i = 0; i < c.vCardPos.size(); ++i)
        {
            EXPECT_FLOAT_EQ(c.vCardPos[i].x, pDrop->vCardPos[i].x);
            EXPECT_FLOAT_EQ(c.vCardPos[i].y, pDrop->vCardPos[i].y);
        }
        ASSERT_EQ(c.vItemPos.size(), pDrop->vItemPos.size());
        for (std::size_t i = 0; i < c.vItemPos.size(); ++i)
        {
            EXPECT_FLOAT_EQ(c.vItemPos[i].x, pDrop->vItemPos[i].x);
            EXPECT_FLOAT_EQ(c.vItemPos[i].y, pDrop->vItemPos[i].y);
        }
    }
    // One drop per slot: each push replaced the one before.
    EXPECT_EQ(1u, Drops().GetDrops().size());
    // Another slot has no place record.
    Drops().PushDropInfo(8, {CARD_A}, {});
    EXPECT_TRUE(Drops().GetDropInfo(8)->vCardPos.empty());
}

TEST_F(DropEffectTest, AMonsterWithoutDropsPlaysNothing)
{
    GiveDrops(MONSTER_SLOT, {}, {});
    Drops().PlayDropBoxEffect(MONSTER_SLOT, 0.1f);
    EXPECT_TRUE(Drops().IsEffectEnd());
    EXPECT_TRUE(Drops().GetDrops().empty());
    EXPECT_EQ(0u, Drops().GetRunningCount());
}

// The round's last monster drops two cards and an item: the round end waits for the drops.
// Three boxes fly from the monster's bind point 12 to their places, open into icons that
// rise and fly into the item counter, and once the last is gone the round ends (here into
// the treasure-box step after round 1).
TEST_F(DropEffectTest, TheRoundEndWaitsForAMonstersBoxesToLand)
{
    AddBoxPlaces(MONSTER_SLOT, 7.0f, {{10, 100}, {20, 200}, {30, 300}});
    GiveDrops(MONSTER_SLOT, {CARD_A, CARD_B}, {ITEM_ID});
    KillLastMonster(MONSTER_SLOT);
    EXPECT_TRUE(Flow().IsDropWait());
    EXPECT_FALSE(Drops().IsEffectEnd());
    for (int i = 0; i < 10 && Drops().GetBoxes().empty(); ++i)
        Step();
    // The monster panel of slot 7 stands at (100, 600), 100 x 140: its middle is (150, 670).
    ASSERT_EQ(3u, Drops().GetBoxes().size());
    for (const auto& entry : Drops().GetBoxes())
    {
        EXPECT_EQ(m_pStand->GetDropLayer(), entry.first->getParent());
        EXPECT_NEAR(150.0f, entry.first->getPositionX(), 15.0f);
        EXPECT_NEAR(670.0f, entry.first->getPositionY(), 60.0f);
        EXPECT_EQ(MONSTER_SLOT, entry.first->getIntUserData());
    }
    RunFor(0.12f);
    std::vector<float> vXs;
    for (const auto& entry : Drops().GetBoxes())
        vXs.push_back(entry.first->getPositionX());
    std::sort(vXs.begin(), vXs.end());
    ASSERT_EQ(3u, vXs.size());
    EXPECT_FLOAT_EQ(10.0f, vXs[0]);
    EXPECT_FLOAT_EQ(20.0f, vXs[1]);
    EXPECT_FLOAT_EQ(30.0f, vXs[2]);

    RunFor(0.15f);
    EXPECT_EQ(3u, Drops().GetLootWidgets().size());
    EXPECT_EQ(3, Fight().GetDropItemNum());
    EXPECT_EQ("3", CountText(CStandUI::TAG_ITEM_DROP));
    EXPECT_TRUE(Flow().IsDropWait());
    EXPECT_TRUE(m_pOverlay->m_vSteps.empty());
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(Flow().IsDropWait());
    EXPECT_EQ(std::vector<int>{0}, m_pOverlay->m_vSteps);
    EXPECT_TRUE(Drops().GetBoxes().empty());
    EXPECT_TRUE(Drops().GetLootWidgets().empty());
    EXPECT_EQ(0u, WidgetLayerChildren());
    EXPECT_EQ(0u, DropLayerChildren());
    RunFor(0.2f);
    EXPECT_EQ(std::vector<int>{0}, m_pOverlay->m_vSteps);
}

// Without a layout for the slot the places were never computed: the boxes open where they
// start, and the drop still ends.
TEST_F(DropEffectTest, UncomputedPlacesAreTheStartPoint)
{
    GiveDrops(MONSTER_SLOT, {CARD_A}, {ITEM_ID});
    Drops().PlayDropBoxEffect(MONSTER_SLOT, 0.0f);
    RunFor(0.2f);
    ASSERT_EQ(2u, Drops().GetBoxes().size());
    for (const auto& entry : Drops().GetBoxes())
    {
        EXPECT_FLOAT_EQ(150.0f, entry.first->getPositionX());
        EXPECT_FLOAT_EQ(670.0f, entry.first->getPositionY());
    }
    EXPECT_TRUE(RunToEnd());
}

// The treasure box with 200 gold and no item: the coin stands on the box's point, gold
// dropped grows by 200, no loot icon is made, and the step is reported over once.
TEST_F(DropEffectTest, TreasureBoxMoneyFliesToTheMoneyCounter)
{
    EnterTreasureStep();
    Fight().SetDropGold(50);
    Drops().PlayTreaboxDropEffect(200, 0, 0.0f);
    EXPECT_TRUE(Drops().IsTreasureDrop());
    RunFor(0.05f);
    ASSERT_EQ(1u, Drops().GetMoneySprites().size());
    engine::Sprite* pCoin = *Drops().GetMoneySprites().begin();
    EXPECT_NEAR(320.0f, pCoin->getPositionX(), 0.01f);
    EXPECT_TRUE(Drops().GetLootWidgets().empty());
    EXPECT_EQ(250, Fight().GetDropGold());
    EXPECT_EQ("250", CountText(CStandUI::TAG_MONEY_DROP));
    EXPECT_EQ(0, m_pAnswer->m_nContinues);
    ASSERT_TRUE(RunToEnd());
    RunFor(0.1f);
    EXPECT_EQ(1, m_pAnswer->m_nContinues);
    EXPECT_EQ(0u, WidgetLayerChildren());
}

// With an item the coin stands half its scaled width right of the point and the item half
// that width left of it.
TEST_F(DropEffectTest, TreasureBoxMoneyAndItemStandApart)
{
    EnterTreasureStep();
    Drops().PlayTreaboxDropEffect(30, ITEM_ID, 0.0f);
    RunFor(0.05f);
    ASSERT_EQ(1u, Drops().GetMoneySprites().size());
    ASSERT_EQ(1u, Drops().GetLootWidgets().size());
    // A coin 40 wide at scale 0.5: 10 to either side of x = 320.
    EXPECT_NEAR(330.0f, (*Drops().GetMoneySprites().begin())->getPositionX(), 0.01f);
    EXPECT_NEAR(310.0f, (*Drops().GetLootWidgets().begin())->GetRoot()->getPositionX(), 0.01f);
    EXPECT_EQ(1, Fight().GetDropItemNum());
    ASSERT_TRUE(RunToEnd());
    RunFor(0.1f);
    EXPECT_EQ(1, m_pAnswer->m_nContinues);
}

// Every step that has nothing to move removes what it made and runs the end check, so the
// fight flow and, after a treasure drop, the treasure-box step still hear of the end.
TEST_F(DropEffectTest, NothingToMoveStillReachesTheEnd)
{
    enum class ECase
    {
        NoItemCounter,
        NoMoneyCounter,
        NoIcon,
        NoCoin,
        NoTreasureDrop,
        NothingInTheBox,
    };
    struct SCase
    {
        ECase eCase;
        const char* szName;
        bool bTreasure;
        // What the step had made shortly after it began.
        std::size_t nCoins;
        std::size_t nBoxes;
    };
    const SCase cases[] = {
        {ECase::NoItemCounter, "no item counter", false, 0, 2},
        {ECase::NoMoneyCounter, "no money counter", true, 1, 0},
        {ECase::NoIcon, "no icon", false, 0, 2},
        {ECase::NoCoin, "no coin", true, 0, 0},
        {ECase::NoTreasureDrop, "no slot-0 drop", true, 0, 0},
        {ECase::NothingInTheBox, "money and item 0", true, 0, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        Drops().ForceExit();
        m_pAnswer->m_nContinues = 0;
        BuildStandUI(c.eCase != ECase::NoItemCounter, c.eCase != ECase::NoMoneyCounter);
        engine::TextureCache::getInstance()->removeAllTextures();
        WritePng("UI/ui_image_kv/item/huobi_jinbi.png", 40, 30);
        if (c.eCase == ECase::NoCoin)
            m_res.writeFile("UI/ui_image_kv/item/huobi_jinbi.png", "not a picture");
        Fight().SetRoundIndex(0);
        Fight().ClearCurRoundMonsterDie();
        if (c.bTreasure)
            EnterTreasureStep();
        m_pOverlay->m_vSteps.clear();
        switch (c.eCase)
        {
            case ECase::NoItemCounter:
                GiveDrops(MONSTER_SLOT, {CARD_A}, {ITEM_ID});
                KillLastMonster(MONSTER_SLOT);
                break;
            case ECase::NoIcon:
                CardRecord(CARD_B, 0, CCardParam::CARD_KIND_HERO, 100, 10, 2)->SetImage2("");
                GiveDrops(MONSTER_SLOT, {CARD_B, 999}, {});
                KillLastMonster(MONSTER_SLOT);
                break;
            case ECase::NoMoneyCounter:
            case ECase::NoCoin:
                Drops().PlayTreaboxDropEffect(100, 0, 0.0f);
                break;
            case ECase::NoTreasureDrop:
                Drops().PlayTreaboxDropEffect(100, ITEM_ID, 0.05f);
                Drops().EreaseDropInfo(CDropEffMgr::TREASURE_SLOT);
                break;
            case ECase::NothingInTheBox:
                Drops().PlayTreaboxDropEffect(0, -1, 0.0f);
                break;
        }
        RunFor(0.05f);
        const std::size_t nCoins = Drops().GetMoneySprites().size();
        const std::size_t nBoxes = Drops().GetBoxes().size();
        const std::size_t nLoot = Drops().GetLootWidgets().size();
        EXPECT_TRUE(RunToEnd());
        RunFor(0.05f);
        EXPECT_EQ(c.nCoins, nCoins);
        EXPECT_EQ(c.nBoxes, nBoxes);
        EXPECT_EQ(0u, nLoot);
        EXPECT_TRUE(Drops().GetLootWidgets().empty());
        EXPECT_TRUE(Drops().GetMoneySprites().empty());
        EXPECT_TRUE(Drops().GetBoxes().empty());
        EXPECT_EQ(0u, WidgetLayerChildren());
        // A monster's drops end the round; a treasure drop continues the quiz once.
        EXPECT_FALSE(Flow().IsDropWait());
        EXPECT_EQ(c.bTreasure ? std::vector<int>{} : std::vector<int>{0}, m_pOverlay->m_vSteps);
        EXPECT_EQ(c.bTreasure ? 1 : 0, m_pAnswer->m_nContinues);
    }
}

// A forced end stops everything at once without any callback, and the manager is ready for
// the next fight.
TEST_F(DropEffectTest, ForceExitClearsEverythingAndReportsNothing)
{
    AddBoxPlaces(MONSTER_SLOT, 0.0f, {{10, 100}, {20, 200}});
    GiveDrops(MONSTER_SLOT, {CARD_A}, {ITEM_ID});
    KillLastMonster(MONSTER_SLOT);
    RunFor(0.35f);
    ASSERT_FALSE(Drops().IsEffectEnd());
    ASSERT_FALSE(Drops().GetLootWidgets().empty());
    Drops().PlayTreaboxDropEffect(100, 0, 0.0f);
    RunFor(0.02f);
    Drops().ForceExit();
    EXPECT_TRUE(Drops().IsEffectEnd());
    EXPECT_TRUE(Drops().GetDrops().empty());
    EXPECT_FALSE(Drops().IsTreasureDrop());
    RunFor(0.5f);
    EXPECT_TRUE(m_pOverlay->m_vSteps.empty());
    EXPECT_EQ(0, m_pAnswer->m_nContinues);
    EXPECT_EQ(0u, WidgetLayerChildren());
    EXPECT_EQ(0u, DropLayerChildren());
}

TEST_F(DropEffectTest, IconLookUpsMissQuietlyWithoutTheirRecords)
{
    EXPECT_EQ("head_a.png", CDropEffMgr::GetCardIcon(CARD_A));
    EXPECT_EQ(1, CDropEffMgr::GetCardLevel(CARD_A));
    // attrtype.tab is not loaded: the frame is missing and the drop still plays.
    EXPECT_EQ("", CDropEffMgr::GetCardFrame(CARD_A));
    EXPECT_EQ("item_31.png", CDropEffMgr::GetItemIcon(ITEM_ID));
    EXPECT_TRUE(CDropEffMgr::IsItem(ITEM_ID));
    EXPECT_FALSE(CDropEffMgr::IsItem(999));
    EXPECT_EQ("", CDropEffMgr::GetCardIcon(999));
    EXPECT_EQ(0, CDropEffMgr::GetCardLevel(999));
    EXPECT_EQ("", CDropEffMgr::GetItemIcon(999));
    EXPECT_EQ("", CDropEffMgr::GetItemFrame(999));
    const std::vector<std::string> vLines = LogLines();
    auto count = [&vLines](const std::string& strText)
    {
        return std::count_if(vLines.begin(), vLines.end(),
                             [&strText](const std::string& strLine)
                             { return strLine.find(strText) != std::string::npos; });
    };
    EXPECT_EQ(1, count("CDropEffMgr::GetCardIcon Error pCardParam == NULL itemid:999"));
    EXPECT_EQ(1, count("CDropEffMgr::GetItemFrame Error pItem == NULL itemid:999"));
    EXPECT_EQ(0, count("itemid:201"));
}

// The loot icons: a card head keeps its clone on a second InitUI, an item shows its count
// even at 0, equipment hides a count of 0, and a rim row of 0 or one the table lacks hides
// the rim.
TEST_F(DropEffectTest, LootIconsDrawItemsAndEquipmentIntoTheCardWidget)
{
    CItemHelper* pItems = CGameLogicMgr::m_pInstance->GetItemHelper();
    AddRecord<CPropertyPicture>(TABLE_PROPERTY, 2)->SetCardRim("rim_2.png");
    CEquipParam* pEquip = AddRecord<CEquipParam>(TABLE_EQUIP, 1500);
    pEquip->SetIcon("equip_1500.png");
    pEquip->SetQuality(2);

    CCardUI* pCard = new CCardUI();
    ASSERT_TRUE(pCard->InitUI(ECardUIType_CardHead));
    engine::Layout* pRoot = pCard->GetRoot();
    ASSERT_NE(nullptr, pRoot);
    EXPECT_TRUE(pCard->GetHeadFrame()->isVisible());
    EXPECT_TRUE(pCard->InitUI(ECardUIType_Equip));
    EXPECT_EQ(pRoot, pCard->GetRoot());
    for (int nRow : {0, 9})
    {
        pCard->SetCardRim(EUIType_StandUI, nRow);
        EXPECT_FALSE(pCard->GetRim()->isVisible()) << nRow;
    }
    pCard->SetCardRim(EUIType_StandUI, 2);
    EXPECT_TRUE(pCard->GetRim()->isVisible());

    pItems->ShowItem(pCard, ITEM_ID, EUIType_StandUI, 0);
    EXPECT_TRUE(pCard->GetCountLabel()->isVisible());
    EXPECT_EQ("0", pCard->GetCountLabel()->getString());
    EXPECT_TRUE(pCard->GetItemBox()->isVisible());
    EXPECT_FALSE(pCard->GetHeadFrame()->isVisible());
    pItems->ShowEquip(pCard, 1500, EUIType_StandUI, 0);
    EXPECT_FALSE(pCard->GetCountLabel()->isVisible());
    pItems->ShowEquip(pCard, 1500, EUIType_StandUI, 4);
    EXPECT_TRUE(pCard->GetCountLabel()->isVisible());
    EXPECT_EQ("4", pCard->GetCountLabel()->getString());
    // An id no table holds draws nothing.
    pItems->ShowEquip(pCard, 1501, EUIType_StandUI, 0);
    EXPECT_TRUE(pCard->GetCountLabel()->isVisible());

    pCard->ReleaseUI();
    EXPECT_EQ(nullptr, pCard->GetRoot());
    pCard->release();
}
